/*
 * Declares to the IoC container which mediator serves the request dialog; no behaviour is added
 * here.
 */
#include "home/team/requests/CollectionCardRequestMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<CollectionCardRequestMediator, CollectionCardRequestDialog>();
}
