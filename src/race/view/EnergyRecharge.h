#pragma once

#include <optional>

namespace vexa::game::race::view
{

// The recharge arithmetic the energy bar and the power-up slots share, kept finite: a period is known only
// while the recharge is fast enough to draw (the race configuration's energy per second is 0 until the
// server sends one).
struct EnergyRecharge
{
    // Below this product of rate and energy per second nothing recharges.
    static constexpr float MinimumRate = 0.001f;

    // Seconds to recharge `energy` points; none while rate × energyPerSecond is below MinimumRate.
    static std::optional<float> Seconds(float energy, float rate, float energyPerSecond)
    {
        const float perSecond = rate * energyPerSecond;
        if (!(perSecond >= MinimumRate)) return std::nullopt;
        return energy / perSecond;
    }
    // The time recharged into a period once the period changes, so that the share recharged stays; a
    // recharge without a period before keeps its time.
    static float Rescaled(float time, float oldPeriod, float newPeriod)
    {
        return oldPeriod > 0.0f ? time * newPeriod / oldPeriod : time;
    }
    // The share of the period recharged so far, past 1 once the period is over; 0 without a period.
    static float Share(float time, float period) { return period > 0.0f ? time / period : 0.0f; }
};

}  // namespace vexa::game::race::view
