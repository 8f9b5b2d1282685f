/*
 * Keeps the open dialogs in one stack and takes each from request through loading to closing. Show
 * pushes a record and starts its scene; the load ends in OnDialogLoaded, which covers the dialog
 * beneath, or in OnDialogFailed, which takes the record out again. Closing takes records off the
 * stack before their callbacks run, since a callback may call back into this class. Code that
 * follows a callback therefore works on copies taken earlier or looks at the stack anew.
 */
#include "app/modals/DialogManager.h"

#include "app/modals/ModalCallbacks.h"
#include "framework/NLog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vexa::game::modals
{
using vexa::platform::GameObject;

void DialogManager::Show(DialogRequest request)
{
    std::weak_ptr<Modal> beneath;
    if (!_stackedDialogs.empty())
    {
        // The request is dropped without running its OnClosed. A dialog that is still loading
        // counts as open here too.
        if (request.DoNotShowWhenOtherIsOpen) return;
        // Held weakly: the dialog beneath may close while the new scene loads, and the pending
        // load must not keep its record alive.
        beneath = _stackedDialogs.back();
    }
    auto modal = std::make_shared<Modal>();
    modal->SceneId = request.SceneId;
    modal->ContextView = ContextViewOr(request.ContextView);
    modal->Data = std::move(request.Data);
    modal->OnClosed = std::move(request.OnClosed);
    const vexa::platform::RenderMode renderMode = request.RenderMode;
    // Stacked at once: it counts, and its mediator finds its data, while the scene loads.
    _stackedDialogs.push_back(modal);
    LoadScene(
        modal,
        [this, beneath, renderMode](const std::shared_ptr<Modal>& loaded) {
            OnDialogLoaded(loaded, beneath, renderMode);
        },
        [this](const std::shared_ptr<Modal>& failed) { OnDialogFailed(failed); });
}

void DialogManager::OnDialogLoaded(const std::shared_ptr<Modal>& modal, const std::weak_ptr<Modal>& beneath,
                                   vexa::platform::RenderMode renderMode)
{
    vexa::platform::Canvas* canvas = nullptr;
    // The first root that has a canvas wins. Without one the dialog still stays stacked and covers
    // the one beneath.
    for (const auto& root : modal->Roots)
        if (root && (canvas = root->GetComponent<vexa::platform::Canvas>()) != nullptr) break;
    if (canvas != nullptr)
    {
        canvas->SetRenderMode(renderMode);
        canvas->SetWorldCamera(vexa::platform::Camera::Main());
    }
    else
    {
        NLog::LogError("You have no canvas in the scene: " + std::to_string(modal->SceneId));
    }

    // The dialog beneath is hidden only now, so it stays visible during the load. With A shown and
    // B, then C requested, C covers B; if B loads last, it hides A and then itself, as C is on
    // top.
    if (auto under = beneath.lock()) SetRootsActive(*under, false);
    // A dialog requested later may have loaded first; it stays on top.
    if (!IsTop(modal)) SetRootsActive(*modal, false);
}

void DialogManager::OnDialogFailed(const std::shared_ptr<Modal>& modal)
{
    // The dialog will never show: it leaves the stack as if closed with no value, so that its caller is not
    // left waiting and it counts no more. Its callback runs last, on a stack without it.
    const bool wasTop = IsTop(modal);
    auto found = std::find(_stackedDialogs.begin(), _stackedDialogs.end(), modal);
    // A dialog closed during its load has left the stack already, and its callback ran then.
    if (found == _stackedDialogs.end()) return;
    _stackedDialogs.erase(found);
    // Moved out of the record, so that no later removal can run it a second time.
    const ModalCloseCallback onClosed = std::exchange(modal->OnClosed, nullptr);
    BaseModalManager::RemoveModal(modal, ModalResult{});
    if (wasTop) ActivateTop();
    ModalCallbacks::RunNotShown(onClosed);
}

std::any DialogManager::RetrieveDataForId(std::int32_t sceneId) const
{
    const std::vector<std::shared_ptr<Modal>> loading = LoadingModals();
    std::erase_if(_servedWhileLoading, [&](const std::weak_ptr<Modal>& served) {
        auto modal = served.lock();
        return modal == nullptr || std::find(loading.begin(), loading.end(), modal) == loading.end();
    });
    // With two dialogs of scene 7 loading, the older with data A and the newer with B, the first
    // call returns A and the second B. A third finds both served and, if no closing dialog has
    // that scene, gets B from the topmost stacked one.
    for (const auto& modal : loading)
    {
        if (modal->SceneId != sceneId) continue;
        const bool served =
            std::any_of(_servedWhileLoading.begin(), _servedWhileLoading.end(),
                        [&](const std::weak_ptr<Modal>& weak) { return weak.lock() == modal; });
        if (served) continue;
        _servedWhileLoading.push_back(modal);
        return modal->Data;
    }
    for (const auto& closing : _closeQueue)
        if (closing->SceneId == sceneId) return closing->Data;
    for (auto dialog = _stackedDialogs.rbegin(); dialog != _stackedDialogs.rend(); ++dialog)
        if ((*dialog)->SceneId == sceneId) return (*dialog)->Data;
    return {};
}

void DialogManager::Close(const ModalResult& returnValue, bool closeAll)
{
    if (_stackedDialogs.empty()) return;
    std::shared_ptr<Modal> top = _stackedDialogs.back();
    _stackedDialogs.pop_back();
    // Copied before the callback runs, so closeAll ends only dialogs stacked by now, not ones the
    // callback opens.
    const std::vector<std::shared_ptr<Modal>> beneath = _stackedDialogs;
    RemoveModal(top, returnValue);
    if (_stackedDialogs.empty()) return;
    // With A, B, C stacked, C closes with returnValue, then B and A with an empty result. Without
    // closeAll the top is looked up anew, as the callback may have changed it.
    if (closeAll)
        RemoveDialogs(std::vector<std::shared_ptr<Modal>>(beneath.rbegin(), beneath.rend()));
    else
        ActivateTop();
}

void DialogManager::CloseDialogOf(const GameObject& member, const ModalResult& returnValue, bool closeAll)
{
    const std::shared_ptr<Modal> dialog = StackedDialogHolding(member);
    if (dialog == nullptr) return;
    if (IsTop(dialog))
    {
        Close(returnValue, closeAll);
        return;
    }
    const auto found = std::find(_stackedDialogs.begin(), _stackedDialogs.end(), dialog);
    // Copied before the erase makes `found` invalid. The erase leaves the top as it was, so
    // nothing needs activating.
    const std::vector<std::shared_ptr<Modal>> beneath(_stackedDialogs.begin(), found);
    _stackedDialogs.erase(found);
    RemoveModal(dialog, returnValue);
    if (closeAll) RemoveDialogs(std::vector<std::shared_ptr<Modal>>(beneath.rbegin(), beneath.rend()));
}

std::shared_ptr<Modal> DialogManager::StackedDialogHolding(const GameObject& member) const
{
    // Topmost first. A dialog with no roots yet cannot match, and a null root never equals a node.
    for (auto dialog = _stackedDialogs.rbegin(); dialog != _stackedDialogs.rend(); ++dialog)
        for (const auto& root : (*dialog)->Roots)
            for (const GameObject* node = &member; node != nullptr; node = node->Parent())
                if (root.Get() == node) return *dialog;
    return nullptr;
}

void DialogManager::CloseAll()
{
    RemoveDialogs(std::vector<std::shared_ptr<Modal>>(_stackedDialogs.rbegin(), _stackedDialogs.rend()));
}

void DialogManager::RemoveDialogs(std::vector<std::shared_ptr<Modal>> dialogs)
{
    // A dialog that an earlier callback has closed meanwhile is closed already; its callback ran then.
    std::erase_if(dialogs, [&](const std::shared_ptr<Modal>& dialog) {
        return std::find(_stackedDialogs.begin(), _stackedDialogs.end(), dialog) == _stackedDialogs.end();
    });
    // The whole batch leaves the stack before the first callback, so a callback that closes
    // everything cannot close one of the batch twice.
    std::erase_if(_stackedDialogs, [&](const std::shared_ptr<Modal>& stacked) {
        return std::find(dialogs.begin(), dialogs.end(), stacked) != dialogs.end();
    });
    for (const auto& dialog : dialogs) RemoveModal(dialog, ModalResult{});
}

void DialogManager::HideAll()
{
    for (const auto& dialog : _stackedDialogs) SetRootsActive(*dialog, false);
}

// Not the exact reverse of HideAll: covered dialogs stay hidden, and only the top shows.
void DialogManager::ShowAll() { ActivateTop(); }

void DialogManager::OnSwitchContext(std::int32_t sceneId)
{
    const std::shared_ptr<Modal> oldTop = _stackedDialogs.empty() ? nullptr : _stackedDialogs.back();
    std::vector<std::shared_ptr<Modal>> dropped;
    for (auto dialog = _stackedDialogs.rbegin(); dialog != _stackedDialogs.rend(); ++dialog)
        if (!ContextViewExists(**dialog) || LiesInScene(**dialog, sceneId)) dropped.push_back(*dialog);
    RemoveDialogs(std::move(dropped));
    // A kept dialog that was covered by a dropped one would otherwise stay inactive on top.
    if (!_stackedDialogs.empty() && _stackedDialogs.back() != oldTop) ActivateTop();
}

void DialogManager::RemoveModal(const std::shared_ptr<Modal>& modal, const ModalResult& returnValue)
{
    if (modal->OnClosed)
    {
        // A copy runs: the callback may replace the record's own.
        ModalCloseCallback onClosed = modal->OnClosed;
        onClosed(returnValue);
    }
    BaseModalManager::RemoveModal(modal, returnValue);
}

void DialogManager::ActivateTop()
{
    if (!_stackedDialogs.empty()) SetRootsActive(*_stackedDialogs.back(), true);
}

bool DialogManager::IsTop(const std::shared_ptr<Modal>& modal) const
{
    return !_stackedDialogs.empty() && _stackedDialogs.back() == modal;
}

}  // namespace vexa::game::modals
