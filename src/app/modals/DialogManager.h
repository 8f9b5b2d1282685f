#pragma once

#include "app/modals/BaseModalManager.h"

#include <memory>
#include <vector>

namespace vexa::game::modals
{

// Dialogs in a stack: each new dialog covers the one beneath, and only the top one is active. A dialog
// counts from its request on, while its scene still loads.
class DialogManager final : public BaseModalManager, public IDialogManager
{
public:
    int Count() const override { return static_cast<int>(_stackedDialogs.size()); }
    void Show(DialogRequest request) override;
    // A dialog's views register while its scene comes up, and scenes come up in request order: while
    // dialogs of that scene load, each asks in turn and gets its own data, the oldest first. Otherwise the
    // data of a dialog closed while loading, else of the topmost stacked one.
    std::any RetrieveDataForId(std::int32_t sceneId) const override;
    // The top dialog leaves the stack before its callback runs, so the callback may open or close dialogs.
    void Close(const ModalResult& returnValue, bool closeAll) override;
    // A dialog beneath the top closes without touching the ones above it, so that a dialog loading over
    // it keeps its place.
    void CloseDialogOf(const vexa::platform::GameObject& member, const ModalResult& returnValue,
                       bool closeAll) override;
    // Every dialog stacked now closes, top first, each callback with no value; dialogs that a callback
    // opens stay.
    void CloseAll() override;
    void HideAll() override;
    void ShowAll() override;
    void OnSwitchContext(std::int32_t sceneId) override;

protected:
    // Runs the dialog's callback first, then removes its roots.
    void RemoveModal(const std::shared_ptr<Modal>& modal, const ModalResult& returnValue) override;

private:
    void OnDialogLoaded(const std::shared_ptr<Modal>& modal, const std::weak_ptr<Modal>& beneath,
                        vexa::platform::RenderMode renderMode);
    void OnDialogFailed(const std::shared_ptr<Modal>& modal);
    // Takes the dialogs off the stack first, then removes them in the given order with no value.
    void RemoveDialogs(std::vector<std::shared_ptr<Modal>> dialogs);
    void ActivateTop();
    bool IsTop(const std::shared_ptr<Modal>& modal) const;
    // The stacked dialog one of whose roots is `member` or an ancestor of it.
    std::shared_ptr<Modal> StackedDialogHolding(const vexa::platform::GameObject& member) const;

    // Bottom first; the back is the top.
    std::vector<std::shared_ptr<Modal>> _stackedDialogs;
    // Loading dialogs whose data has been handed out, so that the next one of their scene gets its own.
    mutable std::vector<std::weak_ptr<Modal>> _servedWhileLoading;
};

}  // namespace vexa::game::modals
