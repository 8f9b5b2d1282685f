/*
 * Gives the quest dialog its translated title once the base dialog has run its own Awake.
 */
#include "home/progression/quests/QuestDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::progression
{

void QuestDialog::Awake()
{
    DialogView::Awake();
    SetTitle(Translator::GetTranslation("label_quests"));
}

}  // namespace vexa::game::home::progression
