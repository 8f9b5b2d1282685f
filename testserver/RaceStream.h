#pragma once

#include "testserver/Scenario.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vexa::testserver
{

// Expands a scenario's "race" member, a compact description of one whole race (lap length, laps, the lap
// times of each car, a pit visit, power-ups, the elimination wall, timed car messages written by hand),
// into the game socket's frames of that race, stamped on the server's race clock. Everything the client holds
// back until its race clock reaches a stamp goes out at once when the stream starts, in stamp order; the few
// frames the client acts on when they arrive (the pit lane, the result) go out as late as their moment says.
class RaceStream
{
public:
    // Throws std::invalid_argument naming the offending member below `where`.
    static std::vector<ScenarioFrame> Expand(const nlohmann::ordered_json& race, const std::string& where);
};

}  // namespace vexa::testserver
