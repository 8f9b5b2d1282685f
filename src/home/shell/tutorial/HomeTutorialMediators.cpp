/*
 * Registers each home tutorial mediator with the overlay it serves, under the Home view's
 * declaration name; it has no logic of its own.
 */
#include "home/shell/tutorial/HomeTutorialMediators.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    // The pairs form one chained declaration, so the semicolon belongs after the last. Each
    // overlay must be the type named in the mediator's own base in the header, because the
    // mediator is written for that view. A new tutorial step needs its overlay, its mediator and a
    // pair here.
    declare.Mediates<TutorialHomeStepTwoMediator, TutorialHomeStepTwoOverlay>()
        .Mediates<TutorialHomeStepUpgradesMediator, TutorialHomeStepUpgradesOverlay>()
        .Mediates<TutorialHomeStepLoadoutMediator, TutorialHomeStepLoadoutOverlay>()
        .Mediates<TutorialCompleteMediator, TutorialCompleteOverlay>()
        .Mediates<TutorialSocialMediator, TutorialSocialOverlay>()
        .Mediates<TutorialGarageMediator, TutorialGarageOverlay>()
        .Mediates<TutorialPerksMediator, TutorialPerksOverlay>()
        .Mediates<TutorialSignalHornOverlayMediator, TutorialSignalHornOverlay>()
        .Mediates<TutorialQuestOnboardingOpensQuestSystemOverlayMediator,
                  TutorialQuestOnboardingOpensQuestSystemOverlay>()
        .Mediates<TutorialQuestOnBoardingAfterFirstRaceLoseOverlayMediator,
                  TutorialQuestOnBoardingAfterFirstRaceLoseOverlay>()
        .Mediates<TutorialQuestOnBoardingAfterFirstRaceWonOverlayMediator,
                  TutorialQuestOnBoardingAfterFirstRaceWonOverlay>()
        .Mediates<TutorialQuestOnBoardingAfterWonRaceOverlayMediator,
                  TutorialQuestOnBoardingAfterWonRaceOverlay>()
        .Mediates<TutorialQuestOnBoardingTrophiesReachedOverlayMediator,
                  TutorialQuestOnBoardingTrophiesReachedOverlay>()
        .Mediates<TutorialQuestOnBoardingReachedLeague2OverlayMediator,
                  TutorialQuestOnBoardingReachedLeague2Overlay>();
}
