/*
 * Scripts what each tutorial step shows, part by part. ChooseNextPart receives a part index
 * starting at 0 and either shows text and a hint or raises OnComplete, which the continue
 * mediators answer by closing the step. Steps that wait for an action never raise OnComplete here;
 * they stay on their last part until a mediator sees the action. Two helpers hold the common
 * sequences, and the steps with a different course spell theirs out.
 */
#include "race/view/RaceTutorialStepOverlays.h"

#include "framework/localisation/Translator.h"

#include <string_view>

namespace vexa::game::race::view
{
namespace
{
using Alignment = BaseTutorialOverlay::MessageAlignment;
using Hint = BaseTutorialOverlay::HintAnimations;

// Part 0 with OK; every later part completes the step.
void OneMessage(BaseTutorialOverlay& overlay, int partIndex, std::string_view key, Alignment alignment)
{
    if (partIndex == 0)
        overlay.ShowText(Translator::GetTranslation(key), alignment, true);
    else
        overlay.OnComplete.Invoke();
}

// Part 0 explains with OK, part 1 asks for the action without OK, the dimmer off so the race can be touched;
// then the step waits for its mediator.
void ExplainThenAct(BaseTutorialOverlay& overlay, int partIndex, std::string_view explainKey,
                    std::string_view actKey, Alignment alignment)
{
    // Index 2 and above fall through without effect. Raising OnComplete there would be wrong for
    // these steps, since the player's action ends them and not a tap on OK.
    if (partIndex == 0)
    {
        overlay.ShowText(Translator::GetTranslation(explainKey), alignment, true);
        overlay.ShowNextHint(Hint::ScaleY);
    }
    else if (partIndex == 1)
    {
        overlay.ShowNextEmotion();
        overlay.ShowText(Translator::GetTranslation(actKey), alignment, false);
        overlay.ShowNextHint(Hint::MoveY);
        // Without this the dimmer would stay over the race while the text asks the player to touch
        // something in it.
        overlay.HideDimmer();
    }
}
}  // namespace

void TutorialRaceOneStepOneOverlay::ChooseNextPart(int partIndex)
{
    OneMessage(*this, partIndex, "text_tutorial_race_1_1", Alignment::MiddleTopCenter);
}

void TutorialRaceOneStepTwoOverlay::ChooseNextPart(int partIndex)
{
    ExplainThenAct(*this, partIndex, "text_tutorial_race_1_2", "text_tutorial_race_1_3",
                   Alignment::MiddleCenter);
}

// Two messages with OK instead of one: index 0 explains with a moving hint, index 1 shows the
// second text with its own button label and no hint animation, and index 2 completes the step.
void TutorialRaceOneStepThreeOverlay::ChooseNextPart(int partIndex)
{
    if (partIndex == 0)
    {
        ShowText(Translator::GetTranslation("text_tutorial_race_1_4"), Alignment::MiddleCenter, true);
        ShowNextHint(Hint::ScaleY);
    }
    else if (partIndex == 1)
    {
        ShowNextEmotion();
        ShowText(Translator::GetTranslation("text_tutorial_race_1_5"), Alignment::MiddleCenter, true);
        SetButtonLabel(Translator::GetTranslation().label_you_are_on);
        ShowNextHint(Hint::None);
    }
    else
        OnComplete.Invoke();
}

void TutorialRaceTwoStepOneOverlay::ChooseNextPart(int partIndex)
{
    OneMessage(*this, partIndex, "text_tutorial_race_2_1", Alignment::MiddleTopCenter);
}

void TutorialRaceTwoStepTwoOverlay::ChooseNextPart(int partIndex)
{
    ExplainThenAct(*this, partIndex, "text_tutorial_race_2_2", "text_tutorial_race_2_3",
                   Alignment::MiddleCenter);
}

void TutorialRaceTwoStepThreeOverlay::ChooseNextPart(int partIndex)
{
    OneMessage(*this, partIndex, "text_tutorial_race_2_4", Alignment::MiddleCenter);
}

void TutorialRaceThreeStepOneOverlay::ChooseNextPart(int partIndex)
{
    OneMessage(*this, partIndex, "text_tutorial_race_3_1", Alignment::MiddleTopCenter);
}

void TutorialRaceThreeStepTwoOverlay::ChooseNextPart(int partIndex)
{
    ExplainThenAct(*this, partIndex, "text_tutorial_race_3_2", "text_tutorial_race_3_3", Alignment::Bottom);
}

// The step has no explaining part: index 0 already asks for the action, with no OK and the dimmer
// off. Later indices return at once, so the hint is not advanced again.
void TutorialRaceThreeStepThreeOverlay::ChooseNextPart(int partIndex)
{
    if (partIndex != 0) return;
    ShowText(Translator::GetTranslation("text_tutorial_race_3_4"), Alignment::LeftCenter, false);
    ShowNextHint(Hint::MoveY);
    HideDimmer();
}

// Index 0 explains with OK. The tap on it leads to index 1, which takes the lines after the return
// and leaves the step waiting for its power-up.
void TutorialRaceThreeStepFourOverlay::ChooseNextPart(int partIndex)
{
    if (partIndex == 0)
    {
        ShowText(Translator::GetTranslation("text_tutorial_race_3_5"), Alignment::Bottom, true);
        return;
    }
    // No new text: the bubble stays shrunk after the tap and only the hint points.
    ShowNextHint(Hint::MoveY);
    HideDimmer();
}

void TutorialRaceThreeStepFiveOverlay::ChooseNextPart(int partIndex)
{
    OneMessage(*this, partIndex, "text_tutorial_race_3_6", Alignment::MiddleTopCenter);
}

}  // namespace vexa::game::race::view
