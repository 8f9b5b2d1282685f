#pragma once

#include "app/modals/BaseModalManager.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"

#include <deque>
#include <functional>
#include <memory>

namespace vexa::game::modals
{

// One full-screen overlay at a time; later requests wait in a first-in first-out queue. From its request
// until its scene has loaded an overlay blocks the UI animations, and every overlay releases its block
// exactly once: when it has loaded, or when it is dropped before that (closed while loading, or taken out
// of the queue by CloseAll or a context switch).
class OverlayManager final : public BaseModalManager, public IOverlayManager
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<::vexa::game::SetMainViewVisibilitySignal> SetMainViewVisibilitySignal{this};

    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView, bool hideMainView, std::any data,
              std::function<void()> finishCallback) override;
    std::any RetrieveDataForId(std::int32_t sceneId) const override;
    // Drops the current and every queued overlay; hidden dialogs, the popup and the main view stay hidden.
    void CloseAll() override;
    void CloseAllBut(vexa::platform::GameObject* contextView) override;
    // The return value is not used: overlays have no callback.
    void Close(const ModalResult& returnValue) override;
    void OnSwitchContext(std::int32_t sceneId) override;

    // Whether an overlay is on screen or loading.
    bool HasCurrent() const { return _currentModal != nullptr; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    struct OverlayRequest
    {
        std::shared_ptr<OverlayModal> Modal;
        std::function<void()> FinishCallback;
        bool HoldsAnimationBlock = false;
    };

    void StartOverlay(const std::shared_ptr<OverlayRequest>& request);
    void OnOverlayLoaded(const std::shared_ptr<OverlayRequest>& request);
    // Removes the current overlay without starting the next one.
    void RemoveCurrent();
    void ReleaseAnimationBlock(OverlayRequest& request);

    std::shared_ptr<OverlayRequest> _currentModal;
    std::deque<std::shared_ptr<OverlayRequest>> _queue;
};

}  // namespace vexa::game::modals
