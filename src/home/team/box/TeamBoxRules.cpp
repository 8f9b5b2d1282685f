/*
 * Turns team box rows and the toolbox configuration into the texts and numbers that the views
 * show, and finds the team-box slot. The functions keep no state between calls, and a null
 * configuration yields a maximum and a need of 0.
 */
#include "home/team/box/TeamBoxRules.h"

#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/Translator.h"

#include <algorithm>

namespace vexa::game::home::team
{

TeamBoxRules::Figures TeamBoxRules::FiguresFor(const TeamTokensToolboxEntity& box,
                                               const ToolboxConfigEntity* config)
{
    const std::int32_t maxLevel = config != nullptr ? config->team_tokens_box_max_level : 0;
    // An empty table that outlives the call, so the reference below can bind without copying the
    // configured one.
    static const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& table =
        config != nullptr ? config->tokens_per_team_tokens_box_level : none;
    Figures figures;
    figures.Level = Translator::Format("{0}/{1}", std::to_string(box.level), std::to_string(maxLevel));
    std::int32_t needed = 0;
    if (!table.empty())
    {
        // With a maximum of 3 and a table of 10, 20, 30, level 1 reads index 1 and needs 20; level
        // 3 steps back to index 2 and needs 30.
        const std::int64_t index = box.level >= maxLevel ? std::int64_t{box.level} - 1 : box.level;
        needed = table[static_cast<std::size_t>(
            std::clamp<std::int64_t>(index, 0, std::int64_t(table.size()) - 1))];
    }
    if (needed < 0) needed = 0;
    figures.LevelTokens = Translator::Format("{0}/{1}", std::to_string(box.counter), std::to_string(needed));
    figures.Fill = needed > 0
                       ? std::clamp(static_cast<float>(box.counter) / static_cast<float>(needed), 0.0f, 1.0f)
                       : 0.0f;
    const std::size_t levels =
        std::min<std::size_t>(table.size(), static_cast<std::size_t>(std::max(box.level, 0)));
    // Passed levels count in full: level 2 of 10, 20, 30 with a counter of 5 gives 10 + 20 + 5 =
    // 35.
    for (std::size_t i = 0; i < levels; ++i) figures.Total += table[i];
    figures.Total += box.counter;
    return figures;
}

std::string TeamBoxRules::Countdown(TimeSpan left)
{
    const auto two = [](std::int64_t value) {
        // Negative parts become 00, and days above 99 keep all their digits.
        std::string text = std::to_string(std::max<std::int64_t>(value, 0));
        return text.size() < 2 ? "0" + text : text;
    };
    return two(left.Days()) + ":" + two(left.Hours()) + ":" + two(left.Minutes()) + ":" + two(left.Seconds());
}

bool TeamBoxRules::IsTeamTokensSlot(const ToolboxSlotEntity& slot)
{
    return slot.type == ToolboxSlotEntity::TeamTokensSlotType;
}

std::shared_ptr<ToolboxSlotEntity> TeamBoxRules::TeamTokensSlot(
    const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots)
{
    for (const auto& slot : slots)
        if (slot != nullptr && IsTeamTokensSlot(*slot)) return slot;
    return nullptr;
}

}  // namespace vexa::game::home::team
