/*
 * Takes overlays from request through loading to closing, one at a time. Show starts a request at
 * once or queues it; Close removes the current overlay and starts the front of the queue, and
 * shows the dialogs, the popup and the main view again once none waits. The animation block taken
 * in Show travels with its request as a flag, so whichever step ends the wait can release it.
 */
#include "app/modals/OverlayManager.h"

#include <utility>

namespace vexa::game::modals
{
using vexa::platform::GameObject;

void OverlayManager::Show(std::int32_t sceneId, GameObject* contextView, bool hideMainView, std::any data,
                          std::function<void()> finishCallback)
{
    auto request = std::make_shared<OverlayRequest>();
    if (UiAnimationController)
    {
        // Taken at the request, not at the load, so a queued overlay already blocks animations.
        // The flag is set only when there is a controller, which pairs the later release with a
        // real block.
        UiAnimationController->BlockAnimationForAllTypes();
        request->HoldsAnimationBlock = true;
    }
    if (hideMainView)
    {
        // Dialogs and the popup go at once, even if this request must queue; the main view waits
        // for the signal sent after loading.
        if (DialogManager) DialogManager->HideAll();
        if (PopupManager) PopupManager->Hide();
    }
    request->Modal = std::make_shared<OverlayModal>();
    request->Modal->SceneId = sceneId;
    request->Modal->ContextView = ContextViewOr(contextView);
    request->Modal->Data = std::move(data);
    request->Modal->HideMainView = hideMainView;
    request->FinishCallback = std::move(finishCallback);

    if (_currentModal == nullptr)
    {
        StartOverlay(request);
        return;
    }
    // Queued before the check below, because Close starts the front of the queue. The other way
    // round, Close would find no successor and this request would wait with no current overlay
    // ahead of it.
    _queue.push_back(request);
    // An overlay whose context has gone would hold the queue for ever.
    if (!ContextViewExists(*_currentModal->Modal)) Close(ModalResult{});
}

void OverlayManager::StartOverlay(const std::shared_ptr<OverlayRequest>& request)
{
    // Set before the load starts, since the failure callback compares its request with it.
    _currentModal = request;
    // The callbacks hold the request: one forgotten by a context switch still releases its block when its
    // load ends.
    LoadScene(
        request->Modal, [this, request](const std::shared_ptr<Modal>&) { OnOverlayLoaded(request); },
        [this, request](const std::shared_ptr<Modal>&) {
            // Never shown: it goes as if closed, and the next one starts.
            ReleaseAnimationBlock(*request);
            // A request that is no longer current must not close the overlay that took its place.
            if (_currentModal == request) Close(ModalResult{});
        });
}

void OverlayManager::OnOverlayLoaded(const std::shared_ptr<OverlayRequest>& request)
{
    if (SetMainViewVisibilitySignal) SetMainViewVisibilitySignal->Dispatch(!request->Modal->HideMainView);
    if (request->FinishCallback)
    {
        std::function<void()> finish = request->FinishCallback;
        finish();
    }
    // Comes after the finish callback, so the block is still held when that callback begins.
    ReleaseAnimationBlock(*request);
}

std::any OverlayManager::RetrieveDataForId(std::int32_t sceneId) const
{
    // The current overlay wins over queued ones, then the oldest queued one: if scene 7 is current
    // and also queued, the current one's data is returned. An unknown id gives an empty value.
    if (_currentModal != nullptr && _currentModal->Modal->SceneId == sceneId)
        return _currentModal->Modal->Data;
    for (const auto& queued : _queue)
        if (queued->Modal->SceneId == sceneId) return queued->Modal->Data;
    return {};
}

void OverlayManager::Close(const ModalResult& /*returnValue*/)
{
    RemoveCurrent();
    if (!_queue.empty())
    {
        // With B and C waiting, closing A starts B and leaves C queued; the code below runs only
        // when the queue is empty.
        std::shared_ptr<OverlayRequest> next = _queue.front();
        _queue.pop_front();
        StartOverlay(next);
        return;
    }
    if (DialogManager) DialogManager->ShowAll();
    if (PopupManager) PopupManager->Show();
    if (SetMainViewVisibilitySignal) SetMainViewVisibilitySignal->Dispatch(true);
}

void OverlayManager::CloseAll()
{
    RemoveCurrent();
    // The queue is emptied before the blocks are released, so code reached from a release finds
    // none of the dropped requests in it.
    std::deque<std::shared_ptr<OverlayRequest>> dropped = std::exchange(_queue, {});
    for (const auto& request : dropped) ReleaseAnimationBlock(*request);
}

void OverlayManager::CloseAllBut(GameObject* contextView)
{
    std::deque<std::shared_ptr<OverlayRequest>> kept;
    // The queue is filtered before the current overlay is looked at, so an overlay started at the
    // end belongs to the context being kept.
    for (const auto& request : std::exchange(_queue, {}))
    {
        if (request->Modal->ContextView.Get() == contextView && ContextViewExists(*request->Modal))
            kept.push_back(request);
        else
            ReleaseAnimationBlock(*request);
    }
    _queue = std::move(kept);
    if (_currentModal != nullptr && _currentModal->Modal->ContextView.Get() == contextView &&
        ContextViewExists(*_currentModal->Modal))
        return;
    RemoveCurrent();
    if (_queue.empty()) return;
    std::shared_ptr<OverlayRequest> next = _queue.front();
    _queue.pop_front();
    StartOverlay(next);
}

void OverlayManager::OnSwitchContext(std::int32_t sceneId)
{
    // Forgotten, not removed: its roots go with the scene being switched to. One still loading keeps its
    // block until its load ends, which releases it.
    if (_currentModal != nullptr && LiesInScene(*_currentModal->Modal, sceneId)) _currentModal.reset();

    std::deque<std::shared_ptr<OverlayRequest>> kept;
    for (const auto& request : _queue)
    {
        if (ContextViewExists(*request->Modal) && !LiesInScene(*request->Modal, sceneId))
            kept.push_back(request);
        else
            ReleaseAnimationBlock(*request);
    }
    _queue = std::move(kept);
}

void OverlayManager::RemoveCurrent()
{
    // Cleared before RemoveModal, so a failure callback that arrives for this request later no
    // longer matches and does not call Close again.
    std::shared_ptr<OverlayRequest> current = std::exchange(_currentModal, nullptr);
    if (current == nullptr) return;
    // Removed while loading, it never reaches its loaded step.
    if (IsLoading(*current->Modal)) ReleaseAnimationBlock(*current);
    RemoveModal(current->Modal, ModalResult{});
}

void OverlayManager::ReleaseAnimationBlock(OverlayRequest& request)
{
    // A request can come here twice, for instance when it is removed while loading and its load
    // callback follows. The flag makes the second call do nothing, and it is lowered before the
    // controller is called.
    if (!request.HoldsAnimationBlock) return;
    request.HoldsAnimationBlock = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

}  // namespace vexa::game::modals
