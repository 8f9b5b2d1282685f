/*
 * Opens the overlay that belongs to a step of the tutorial races and, where the step asks for it,
 * switches the input blocking. A fixed table maps the step to its scene and blocking, so a new
 * step needs a row there and no change to Execute.
 */
#include "race/logic/commands/ShowRaceTutorialStepCommand.h"

#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vexa::game::race::logic
{
namespace
{
// One row of the table; Step is the key, and the search takes the first row that matches.
struct StepOverlay
{
    TutorialSteps Step;
    std::int32_t SceneId;
    // None: the input blocking stays as it was.
    std::optional<bool> BlockInput;
};

// The first step of each tutorial race holds the power-up slots back and most later steps let them go;
// steps 32 and 35 leave them as they are.
constexpr std::array<StepOverlay, 11> StepOverlays{{
    {TutorialSteps::Race11, Scenes::TutorialRaceOneStepOneOverlay, true},
    {TutorialSteps::Race12, Scenes::TutorialRaceOneStepTwoOverlay, false},
    {TutorialSteps::Race13, Scenes::TutorialRaceOneStepThreeOverlay, false},
    {TutorialSteps::Race21, Scenes::TutorialRaceTwoStepOneOverlay, true},
    {TutorialSteps::Race22, Scenes::TutorialRaceTwoStepTwoOverlay, false},
    {TutorialSteps::Race23, Scenes::TutorialRaceTwoStepThreeOverlay, false},
    {TutorialSteps::Race31, Scenes::TutorialRaceThreeStepOneOverlay, true},
    {TutorialSteps::Race32, Scenes::TutorialRaceThreeStepTwoOverlay, std::nullopt},
    {TutorialSteps::Race33, Scenes::TutorialRaceThreeStepThreeOverlay, false},
    {TutorialSteps::Race34, Scenes::TutorialRaceThreeStepFourOverlay, false},
    {TutorialSteps::Race35, Scenes::TutorialRaceThreeStepFiveOverlay, std::nullopt},
}};
}  // namespace

void ShowRaceTutorialStepCommand::Execute()
{
    const auto found = std::find_if(StepOverlays.begin(), StepOverlays.end(),
                                    [this](const StepOverlay& entry) { return entry.Step == *TutorialStep; });
    // A step without a row is ignored: no overlay opens and the blocking stays untouched.
    if (found == StepOverlays.end()) return;
    if (OverlayManager) OverlayManager->Show(found->SceneId, *ContextView, false, {}, nullptr);
    // The first test asks whether the optional holds a value, not whether that value is true.
    // Race12 therefore dispatches false and releases the input, while Race32 holds none and
    // dispatches nothing.
    if (found->BlockInput && BlockInputSignal) BlockInputSignal->Dispatch(*found->BlockInput);
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<ShowRaceTutorialStepSignal, ShowRaceTutorialStepCommand>();
}
