/*
 * Supplies the one step the shared mediation leaves open, copying the texts into the dialog. The
 * base calls Fill from OnRegister, before it listens to the buttons.
 */
#include "app/modals/ConfirmationMediator.h"

#include "data/MainValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::modals
{

void ConfirmationMediator::Fill(ConfirmationDialog& view, const ConfirmationDialogVo& vo)
{
    view.SetData(vo.Title, vo.Message, vo.PositiveButtonLabel, vo.NegativeButtonLabel);
}

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<modals::ConfirmationMediator, modals::ConfirmationDialog>();
}
