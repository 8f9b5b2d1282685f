/*
 * Writes a car's statistics into four fixed rows of label and value. SetData pairs the widgets by
 * index with the car's lists of labels, values and units, which may differ in length.
 * StatValueText joins a number with its unit, whose own markup WithoutTags strips first.
 */
#include "home/team/profile/ProfileCarStats.h"

#include "data/rows/CardRows.h"
#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"

#include <array>
#include <utility>

namespace vexa::game::home::team
{
namespace
{
// Drops everything from an opening bracket to the next closing one. A closing bracket outside a
// tag is kept, so 3>2 stays whole, while an opening one that is never closed swallows the rest:
// 5<7 becomes 5.
std::string WithoutTags(const std::string& text)
{
    std::string result;
    bool inTag = false;
    for (const char c : text)
    {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            result += c;
    }
    return result;
}
}  // namespace

std::string ProfileCarStats::StatValueText(float value, const std::string& unit)
{
    // The unit is stripped so that its own tags can't clash with the size tag put around it.
    return Translator::Format("{0}", value) + "<size=30> " + WithoutTags(unit) + "</size>";
}

void ProfileCarStats::SetData(const VehicleEntity* car)
{
    const ProfileCarStatsParts& parts = Parts();
    const std::array<std::pair<vexa::platform::Text*, vexa::platform::Text*>, Rows> rows{
        std::pair{parts.TxtStatLabel0.Get(), parts.TxtStatValue0.Get()},
        std::pair{parts.TxtStatLabel1.Get(), parts.TxtStatValue1.Get()},
        std::pair{parts.TxtStatLabel2.Get(), parts.TxtStatValue2.Get()},
        std::pair{parts.TxtStatLabel3.Get(), parts.TxtStatValue3.Get()}};
    parts.TxtCarStatsLabel->SetText(Translator::GetTranslation().label_car_stats);
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        // A row needs both a label and a value: with four labels and three values, index 3 is
        // blanked. Clearing both texts also removes the figures of a car shown earlier.
        if (car == nullptr || index >= car->stats_labels.size() || index >= car->stats_values.size())
        {
            rows[index].first->SetText("");
            rows[index].second->SetText("");
            continue;
        }
        rows[index].first->SetText(TeamTextRules::NamedText("label_stat_", car->stats_labels[index]));
        // The unit is optional; a missing one counts as empty text and the value still shows.
        rows[index].second->SetText(StatValueText(car->stats_values[index], index < car->stats_units.size()
                                                                                ? car->stats_units[index]
                                                                                : std::string()));
    }
}

}  // namespace vexa::game::home::team
