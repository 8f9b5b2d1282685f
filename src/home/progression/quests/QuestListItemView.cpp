/*
 * Titles a quest by translating "label_quest_" plus its name, so "daily_gifts" looks up
 * "label_quest_daily_gifts"; without an Item the title is empty.
 */
#include "home/progression/quests/QuestListItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::progression
{

std::string QuestListItemView::GetTitle() const
{
    return Item != nullptr ? Translator::GetTranslation("label_quest_" + Item->v_quest->name) : std::string();
}

}  // namespace vexa::game::home::progression
