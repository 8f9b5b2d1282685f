/*
 * Gives each home tutorial overlay a mediator type of its own, with nearly all behaviour
 * inherited. The choice of base is what sets them apart: TutorialBaseOverlayMediator takes just
 * the overlay, while ReportingTutorialMediator also takes the tutorial step to report. Two of them
 * also override whether reward animations are held back.
 */
#pragma once

#include "home/shell/tutorial/HomeTutorialOverlays.h"
#include "home/shell/tutorial/TutorialBaseOverlayMediator.h"

namespace vexa::game::home::shell
{

// The toolbox step is shown over the first reward animations, which it does not hold back, and reports
// nothing.
class TutorialHomeStepTwoMediator final : public TutorialBaseOverlayMediator<TutorialHomeStepTwoOverlay>
{
protected:
    // Overridden here and in the quest system step; the other mediators keep the base's answer.
    bool BlocksRewardAnimations() const override { return false; }
};
class TutorialHomeStepUpgradesMediator final
    : public TutorialBaseOverlayMediator<TutorialHomeStepUpgradesOverlay>
{
};
class TutorialHomeStepLoadoutMediator final
    : public TutorialBaseOverlayMediator<TutorialHomeStepLoadoutOverlay>
{
};
// The second argument ties the overlay to its step at compile time, so a wrong value here would
// report another step's progress.
class TutorialCompleteMediator final
    : public ReportingTutorialMediator<TutorialCompleteOverlay, TutorialSteps::Congratulations>
{
};
class TutorialSocialMediator final
    : public ReportingTutorialMediator<TutorialSocialOverlay, TutorialSteps::Social>
{
};
class TutorialGarageMediator final
    : public ReportingTutorialMediator<TutorialGarageOverlay, TutorialSteps::Garage>
{
};
class TutorialPerksMediator final
    : public ReportingTutorialMediator<TutorialPerksOverlay, TutorialSteps::Perks>
{
};
class TutorialSignalHornOverlayMediator final
    : public ReportingTutorialMediator<TutorialSignalHornOverlay, TutorialSteps::SignalHorn>
{
};
// Over the quest dialog, which stays usable: the reward animations are not held back.
class TutorialQuestOnboardingOpensQuestSystemOverlayMediator final
    : public ReportingTutorialMediator<TutorialQuestOnboardingOpensQuestSystemOverlay,
                                       TutorialSteps::QuestOnboardingOpensQuestSystem>
{
protected:
    bool BlocksRewardAnimations() const override { return false; }
};
// This and the remaining quest milestones use the plain base, so they name no step to report.
class TutorialQuestOnBoardingAfterFirstRaceLoseOverlayMediator final
    : public TutorialBaseOverlayMediator<TutorialQuestOnBoardingAfterFirstRaceLoseOverlay>
{
};
class TutorialQuestOnBoardingAfterFirstRaceWonOverlayMediator final
    : public TutorialBaseOverlayMediator<TutorialQuestOnBoardingAfterFirstRaceWonOverlay>
{
};
class TutorialQuestOnBoardingAfterWonRaceOverlayMediator final
    : public TutorialBaseOverlayMediator<TutorialQuestOnBoardingAfterWonRaceOverlay>
{
};
class TutorialQuestOnBoardingTrophiesReachedOverlayMediator final
    : public TutorialBaseOverlayMediator<TutorialQuestOnBoardingTrophiesReachedOverlay>
{
};
class TutorialQuestOnBoardingReachedLeague2OverlayMediator final
    : public TutorialBaseOverlayMediator<TutorialQuestOnBoardingReachedLeague2Overlay>
{
};

}  // namespace vexa::game::home::shell
