#pragma once

#include "app/modals/ConfirmationDialog.h"
#include "app/modals/DialogMediator.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"

#include <any>
#include <cstdint>
#include <memory>

namespace vexa::game
{
struct ConfirmationDialogVo;
}  // namespace vexa::game

namespace vexa::game::modals
{

// The mediation every confirmation-style dialog shares: fills the dialog from its value object (handed as
// the object itself or a shared pointer to it) and closes only this dialog, with true for the confirm
// button and false for every other way (cancel, background, close button, back key).
template <typename TView, typename TVo, std::int32_t SceneId>
class ConfirmationMediatorBase : public DialogMediator<TView>
{
public:
    using DialogMediator<TView>::Close;

    void OnRegister() override
    {
        DialogMediator<TView>::OnRegister();
        TView* view = this->View.Get();
        if (view == nullptr) return;
        // Never a back button: a confirmation closes only itself anyway.
        view->HideBackButton();
        const std::any data =
            this->DialogManager ? this->DialogManager->RetrieveDataForId(SceneId) : std::any{};
        if (const TVo* vo = Read(data))
            Fill(*view, *vo);
        else
            NLog::LogWarning("A confirmation dialog opened without its texts.");
        this->Listen(view->OnCancel, WhileAlive(this, [this] { OnCancel(); }));
        this->Listen(view->OnConfirm, WhileAlive(this, [this] { OnConfirm(); }));
    }

    void Close() override { Close(false, false); }
    void OnBack() override { Close(false, false); }

protected:
    virtual void Fill(TView& view, const TVo& vo) = 0;
    virtual void OnConfirm() { Close(true, false); }
    void OnCancel() { Close(false, false); }

private:
    static const TVo* Read(const std::any& data)
    {
        if (const auto* vo = std::any_cast<TVo>(&data)) return vo;
        if (const auto* shared = std::any_cast<std::shared_ptr<TVo>>(&data)) return shared->get();
        return nullptr;
    }
};

// The mediator of the one yes/no dialog (scene 26).
class ConfirmationMediator
    : public ConfirmationMediatorBase<ConfirmationDialog, ConfirmationDialogVo, Scenes::ConfirmationDialog>
{
protected:
    void Fill(ConfirmationDialog& view, const ConfirmationDialogVo& vo) override;
};

}  // namespace vexa::game::modals
