/*
 * Registers the quest dialog and then decides from the stored tutorial row whether the onboarding
 * overlay opens on top of it. Without that row or an overlay manager, the dialog opens alone.
 */
#include "home/progression/quests/QuestDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void QuestDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    const auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (tutorial == nullptr || !OverlayManager) return;
    // Progress is a set of bits: just this step's bit is tested, whatever other bits are set.
    if ((tutorial->progress & static_cast<std::int32_t>(TutorialSteps::QuestOnboardingOpensQuestSystem)) == 0)
        return;
    OverlayManager->Show(Scenes::TutorialQuestOnboardingOpensQuestSystem, ContextView.Get(), false, {},
                         nullptr);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestDialogMediator, QuestDialog>();
}
