/*
 * Connects the ad-sale dialog with the dialog manager. OnRegister fetches the data stored for the
 * scene, fills the view and subscribes to its two events; OnRemove takes the subscriptions back.
 * Confirm, cancel, back and a plain Close end in the two-flag Close, whose first flag is true only
 * for confirm.
 */
#include "app/AdsaleConfirmationMediator.h"

#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game
{
namespace
{
// Takes the value object itself or a shared pointer to it; an empty any or another type gives
// null. The result points into the argument or the object it shares, so it must not outlive them.
const AdsaleConfirmationDialogVo* ReadAdsale(const std::any& data)
{
    if (const auto* vo = std::any_cast<AdsaleConfirmationDialogVo>(&data)) return vo;
    if (const auto* shared = std::any_cast<std::shared_ptr<AdsaleConfirmationDialogVo>>(&data))
        return shared->get();
    return nullptr;
}
}  // namespace

void AdsaleConfirmationMediator::OnRegister()
{
    DialogMediator::OnRegister();
    AdsaleConfirmationDialog* view = View.Get();
    if (view == nullptr) return;
    view->HideBackButton();
    // Held in a local because vo points into it; reading from a temporary would leave vo dangling
    // before SetData runs.
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::AdsaleConfirmationDialog) : std::any{};
    if (const AdsaleConfirmationDialogVo* vo = ReadAdsale(data))
        view->SetData(vo->Title, vo->Message, vo->CheckBoxString, vo->PositiveButtonLabel,
                      vo->NegativeButtonLabel);
    else
        NLog::LogWarning("The ad-sale dialog opened without its texts.");
    // The weak pointer does not keep the mediator alive; it lets a late event see that the
    // mediator is gone before the raw this is used.
    std::weak_ptr<Injectable> life = weak_from_this();
    _cancelListener = view->OnCancel.AddListener([this, life] {
        if (life.lock()) OnCancel();
    });
    _confirmListener = view->OnConfirm.AddListener([this, life] {
        if (life.lock()) OnConfirm();
    });
}

void AdsaleConfirmationMediator::OnRemove()
{
    if (AdsaleConfirmationDialog* view = View.Get())
    {
        view->OnCancel.RemoveListener(_cancelListener);
        view->OnConfirm.RemoveListener(_confirmListener);
    }
    DialogMediator::OnRemove();
}

void AdsaleConfirmationMediator::Close() { Close(false, false); }

void AdsaleConfirmationMediator::OnBack() { Close(false, false); }

void AdsaleConfirmationMediator::OnConfirm()
{
    AdsaleConfirmationDialog* view = View.Get();
    // The tick counts only together with confirm: cancel and back leave the stored key untouched.
    if (view != nullptr && view->Checked() && Preferences)
    {
        Preferences->SetInt(NewRewardVideoKey, 0);
        Preferences->Save();
    }
    Close(true, false);
}

void AdsaleConfirmationMediator::OnCancel() { Close(false, false); }

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<AdsaleConfirmationMediator, AdsaleConfirmationDialog>();
}
