#pragma once

#include "data/rows/EntityList.h"
#include "data/MainSignals.h"

#include <string_view>

namespace vexa::game::main
{

// What follows a race start that the server refused or that failed. In Home the start's own controls come
// back. Anywhere else (the login rejoining a running race or starting the first tutorial race, a finished
// tutorial race going on to the next) nothing would move the player on, so he is told and goes Home.
class FailedRaceStart
{
public:
    static constexpr std::string_view InfoTextKey = "text_connection_lost";

    // True anywhere but Home.
    static bool StrandsThePlayer();
    // The info text, unless the failure's rows bring a precondition notice: the reply handling has shown
    // that one already.
    static void Tell(ShowFloatingInfoSignal* info, const EntityList* failureRows);
    // Outside Home: tells the player and switches to Home; true. In Home: nothing; false.
    static bool ReturnHome(ShowFloatingInfoSignal* info, SwitchContextSignal* switchContext,
                           const EntityList* failureRows);
};

}  // namespace vexa::game::main
