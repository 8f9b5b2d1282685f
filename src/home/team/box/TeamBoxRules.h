#pragma once

#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
class TeamTokensToolboxEntity;
class ToolboxConfigEntity;
class ToolboxSlotEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// The figures of a team box: its level of the highest, the tokens of the level against its need, the bar
// and the tokens brought over all levels.
struct TeamBoxRules
{
    struct Figures
    {
        std::string Level;
        std::string LevelTokens;
        float Fill = 0.0f;
        std::int64_t Total = 0;

        bool operator==(const Figures&) const = default;
    };

    // The need of a level is its table entry (the last level's at the top), clamped to the table; a level
    // without a positive need shows "counter/0" and an empty bar.
    static Figures FiguresFor(const TeamTokensToolboxEntity& box, const ToolboxConfigEntity* config);
    // Days, hours, minutes and seconds, two digits each.
    static std::string Countdown(TimeSpan left);
    // The player's team-box slot among the account's slots, or null.
    static std::shared_ptr<ToolboxSlotEntity> TeamTokensSlot(
        const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots);
    static bool IsTeamTokensSlot(const ToolboxSlotEntity& slot);
};

}  // namespace vexa::game::home::team
