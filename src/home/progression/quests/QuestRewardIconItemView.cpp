/*
 * Pairs each of the two reward icon views with its mediator, an instance of one shared class
 * template whose OnViewInitialized does nothing.
 */
#include "home/progression/quests/QuestRewardIconItemView.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<DefaultQuestRewardIconItemViewMediator, DefaultQuestRewardIconItemView>();
    declare.Mediates<OverlayQuestRewardIconItemViewMediator, OverlayQuestRewardIconItemView>();
}
