/*
 * Fills the ad-sale dialog from its value object and, on confirm, stores the choice of the check
 * box before closing.
 */
#include "app/modals/AdsaleConfirmationMediator.h"

#include "data/MainValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::modals
{

void AdsaleConfirmationMediator::Fill(AdsaleConfirmationDialog& view, const AdsaleConfirmationDialogVo& vo)
{
    view.SetData(vo.Title, vo.Message, vo.CheckBoxString, vo.PositiveButtonLabel, vo.NegativeButtonLabel);
}

void AdsaleConfirmationMediator::OnConfirm()
{
    AdsaleConfirmationDialog* view = View.Get();
    // Only the storing depends on the view, the tick and the preferences; the dialog closes with
    // true in any case. Cancelling does not come through here, so a tick is then not stored.
    if (view != nullptr && view->Checked() && Preferences)
    {
        Preferences->SetInt(NewRewardVideoKey, 0);
        Preferences->Save();
    }
    Close(true, false);
}

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<modals::AdsaleConfirmationMediator, modals::AdsaleConfirmationDialog>();
}
