/*
 * Chooses where the player goes after a race by comparing the tutorial progress with the
 * configured number of tutorial races.
 */
#include "race/logic/commands/LeaveRaceCommand.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void LeaveRaceCommand::Execute()
{
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // With tutorial_races at 3, only races equal to 2 starts another training race. If either row
    // is missing, the player goes Home.
    if (tutorial && config && config->tutorial_races - 1 == tutorial->races)
    {
        if (StartTrainingRaceSignal) StartTrainingRaceSignal->Dispatch(0);
        return;
    }
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Home);
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<LeaveRaceSignal, LeaveRaceCommand>();
}
