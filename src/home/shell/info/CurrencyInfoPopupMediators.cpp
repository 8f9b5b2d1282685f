/*
 * Pairs each currency popup with its mediator, whose behaviour comes wholly from the shared
 * template.
 */
#include "home/shell/info/CurrencyInfoPopupMediators.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<AmtimatterInfoPopupMediator, AntimatterInfoPopup>()
        .Mediates<CreditsInfoPopupMediator, CreditsInfoPopup>();
}
