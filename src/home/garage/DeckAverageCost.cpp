/*
 * Averages a deck's card costs and formats the result for display; Text builds on Average and
 * falls back to zero.
 */
#include "home/garage/DeckAverageCost.h"

#include "framework/localisation/Translator.h"

#include <cmath>
#include <numeric>

namespace vexa::game::home::garage
{

std::optional<double> DeckAverageCost::Average(const std::vector<int>& costsWithoutMirror, bool holdsMirror)
{
    if (costsWithoutMirror.empty()) return std::nullopt;
    const double n = static_cast<double>(costsWithoutMirror.size());
    double average = std::accumulate(costsWithoutMirror.begin(), costsWithoutMirror.end(), 0.0) / n;
    // The mirror costs average + 1 and joins as one more card: costs 3 and 4 average 3.5, and with
    // the mirror 3.5 * 2 / 3 + 4.5 / 3 = 3.83.
    if (holdsMirror) average = average * n / (n + 1.0) + (average + 1.0) / (n + 1.0);
    return average;
}

std::string DeckAverageCost::Text(const std::vector<int>& costsWithoutMirror, bool holdsMirror)
{
    const std::optional<double> average = Average(costsWithoutMirror, holdsMirror);
    if (!average) return "0";
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(*average * 10.0) / 10.0;
    return Translator::Format("{0}", rounded);
}

}  // namespace vexa::game::home::garage
