#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

// The average energy cost of a power-up deck. The mirror card counts as costing one more than the average
// of the other cards.
struct DeckAverageCost
{
    static constexpr const char* MirrorName = "mirror";

    // None while the deck holds no card but the mirror.
    static std::optional<double> Average(const std::vector<int>& costsWithoutMirror, bool holdsMirror);
    // The average rounded to one decimal, midpoints to the even digit, without trailing zeros ("3", "3.5");
    // "0" for a deck without cards other than the mirror.
    static std::string Text(const std::vector<int>& costsWithoutMirror, bool holdsMirror);
};

}  // namespace vexa::game::home::garage
