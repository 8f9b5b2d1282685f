#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::game::home::garage
{

// How card dialogs and overlays write a stat and its change to the next level.
struct CardStatText
{
    // Changes of this size or less are not shown.
    static constexpr float MinShownChange = 0.01f;

    // prefix + value ("##0.##") + "<size=30> " + unit + "</size>".
    static std::string Value(std::string_view prefix, float value, std::string_view unit);
    // The value alone, as the count-up shows it while it runs: prefix + value ("##0.##").
    static std::string Counting(std::string_view prefix, float value);
    // "+" (only for a rise) and the change ("##0.##"); none for a change of MinShownChange or less.
    static std::optional<std::string> Change(float change);
};

}  // namespace vexa::game::home::garage
