#pragma once

#include "app/modals/BaseModalManager.h"

#include <memory>

namespace vexa::game::modals
{

// One small popup at a time. The UI element that opened it is lifted into the popup while it shows and put
// back under its former parent, at the world position it has then, when the popup goes.
class PopupManager final : public BaseModalManager, public IPopupManager
{
public:
    // Asking for the open popup again closes it; another popup replaces it without running its callback; a
    // request while a popup still loads is ignored.
    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView,
              vexa::platform::GameObject* contextElement, std::any data,
              ModalCloseCallback onCloseCallback) override;
    // The popup is taken off and its element put back before the callback runs, so the callback may open
    // another popup from the same element.
    void Close(const ModalResult& returnValue) override;
    vexa::platform::Vector3 GetContextPosition() const override;
    std::any RetrieveData() const override;
    void Hide() override;
    void Show() override;
    void OnSwitchContext(std::int32_t sceneId) override;

    bool HasPopup() const { return _modal != nullptr; }

private:
    void OnPopupLoaded(const std::shared_ptr<PopupModal>& modal);
    void OnPopupFailed(const std::shared_ptr<PopupModal>& modal);
    // Puts the element back under its former parent when both still exist.
    static void RestoreContextElement(PopupModal& modal);
    void SetVisible(bool visible);

    std::shared_ptr<PopupModal> _modal;
};

}  // namespace vexa::game::modals
