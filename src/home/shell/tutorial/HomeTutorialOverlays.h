/*
 * Defines the home tutorial overlays that show one message and then complete. Two bases hold the
 * shared flow: a template that reads its text key and alignment from the concrete class, and a
 * quest base that asks a virtual method for its text. In both, ChooseNextPart drives the step:
 * part 0 shows the message and a later part raises OnComplete. Two macros generate the concrete
 * classes, and both are undefined at the end so that they do not leak into files that include this
 * one.
 */
#pragma once

#include "framework/localisation/Translator.h"
#include "framework/views/BaseTutorialOverlay.h"
#include "platform/ioc/TypeName.h"

#include <string>
#include <string_view>

namespace vexa::game::home::shell
{

// A home tutorial step of one message: part 0 shows `TSelf::TextKey` at `TSelf::Alignment` with OK, and the
// tap completes the step.
template <typename TSelf>
class OneMessageTutorialOverlay : public BaseTutorialOverlay
{
public:
    using BaseTutorialOverlay::BaseTutorialOverlay;

protected:
    // For example, index 0 shows the text and index 1, after the tap, invokes OnComplete. Each
    // index other than 0 completes, so a second message would need its own branch before the else.
    void ChooseNextPart(int partIndex) override
    {
        if (partIndex == 0)
            ShowText(Translator::GetTranslation(TSelf::TextKey), TSelf::Alignment, true);
        else
            OnComplete.Invoke();
    }
    // TSelf is the concrete class, so each overlay gets its own name without overriding this
    // itself.
    std::string_view OverlayName() const override { return vexa::platform::TypeName<TSelf>(); }
};

// Align is the bare enumerator, since the macro puts MessageAlignment:: before it. The final
// semicolon is left to the use. The constants must be public, because the base template reads them
// from outside the class.
#define VEXA_ONE_MESSAGE_TUTORIAL(Name, Key, Align)                            \
    class Name final : public OneMessageTutorialOverlay<Name>                  \
    {                                                                          \
    public:                                                                    \
        static constexpr std::string_view TextKey = Key;                       \
        static constexpr MessageAlignment Alignment = MessageAlignment::Align; \
        using OneMessageTutorialOverlay::OneMessageTutorialOverlay;            \
    }

// Scenes 78 to 80 and 93 to 97.
VEXA_ONE_MESSAGE_TUTORIAL(TutorialHomeStepTwoOverlay, "text_tutorial_toolboxes", MiddleCenter);
// Expands to a class with TextKey \"text_tutorial_power_ups_1\" and Alignment
// MessageAlignment::MiddleCenter. The message ending in _2 is a separate overlay with its own
// completion, not a second part of this one.
VEXA_ONE_MESSAGE_TUTORIAL(TutorialHomeStepUpgradesOverlay, "text_tutorial_power_ups_1", MiddleCenter);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialHomeStepLoadoutOverlay, "text_tutorial_power_ups_2", MiddleCenter);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialCompleteOverlay, "text_tutorial_races_complete", RightCenter);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialSocialOverlay, "text_tutorial_social", NearlyTop);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialGarageOverlay, "text_tutorial_garage", NearlyTop);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialPerksOverlay, "text_tutorial_perks", MiddleTopCenter);
VEXA_ONE_MESSAGE_TUTORIAL(TutorialSignalHornOverlay, "text_tutorial_signal_horn", MiddleTopCenter);
// Scene 98, over the quest dialog.
VEXA_ONE_MESSAGE_TUTORIAL(TutorialQuestOnboardingOpensQuestSystemOverlay,
                          "text_tutorial_onboarding_opens_quest_system", RightCenter);

// The quest milestones shown on the Main screen (scenes 99 to 103): one message at RightCenter, from
// GetTranslation.
class TutorialQuestOnBoardingOverlay : public BaseTutorialOverlay
{
public:
    using BaseTutorialOverlay::BaseTutorialOverlay;

    // Asked for when part 0 is shown, not at construction, so the text is in the language in use
    // at that moment.
    virtual std::string GetTranslation() const = 0;

protected:
    void ChooseNextPart(int partIndex) override
    {
        if (partIndex == 0)
            ShowText(GetTranslation(), MessageAlignment::RightCenter, true);
        else
            OnComplete.Invoke();
    }
};

// The base is not a template and cannot know the concrete type, so the macro writes OverlayName
// into each class. Translator:: is needed before the inner call, as the plain name would find the
// member being defined.
#define VEXA_QUEST_ONBOARDING_TUTORIAL(Name, Key)                                                  \
    class Name final : public TutorialQuestOnBoardingOverlay                                       \
    {                                                                                              \
    public:                                                                                        \
        using TutorialQuestOnBoardingOverlay::TutorialQuestOnBoardingOverlay;                      \
        std::string GetTranslation() const override { return Translator::GetTranslation(Key); }    \
                                                                                                   \
    protected:                                                                                     \
        std::string_view OverlayName() const override { return vexa::platform::TypeName<Name>(); } \
    }

VEXA_QUEST_ONBOARDING_TUTORIAL(TutorialQuestOnBoardingAfterFirstRaceLoseOverlay,
                               "text_tutorial_onboarding_after_first_race_lose");
VEXA_QUEST_ONBOARDING_TUTORIAL(TutorialQuestOnBoardingAfterFirstRaceWonOverlay,
                               "text_tutorial_onboarding_after_first_race_won");
VEXA_QUEST_ONBOARDING_TUTORIAL(TutorialQuestOnBoardingAfterWonRaceOverlay,
                               "text_tutorial_onboarding_after_won_race");
VEXA_QUEST_ONBOARDING_TUTORIAL(TutorialQuestOnBoardingTrophiesReachedOverlay,
                               "text_tutorial_onboarding_trophies_reached");
VEXA_QUEST_ONBOARDING_TUTORIAL(TutorialQuestOnBoardingReachedLeague2Overlay,
                               "text_tutorial_onboarding_reached_league_2");

#undef VEXA_ONE_MESSAGE_TUTORIAL
#undef VEXA_QUEST_ONBOARDING_TUTORIAL

}  // namespace vexa::game::home::shell
