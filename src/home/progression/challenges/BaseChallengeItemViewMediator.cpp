/*
 * Declares the mediators of the two offer tile views, both made from one template that is defined
 * entirely in its header.
 */
#include "home/progression/challenges/BaseChallengeItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<GrandChallengeItemViewMediator, GrandChallengeItemView>();
    declare.Mediates<SmallChallengeItemViewMediator, SmallChallengeItemView>();
}
