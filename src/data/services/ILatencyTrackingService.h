#pragma once

#include <cstdint>

namespace vexa::game
{

// Collects, per race, how long the player's power-up triggers take to come back from the server and to show
// on screen, and how often the connection indicator turned slow or bad; the race result posts the figures.
// Stored times are the engine's time since start; only `PowerUpClicked` reads its tick (the race clock).
class ILatencyTrackingService
{
public:
    virtual ~ILatencyTrackingService() = default;

    virtual void Reset() = 0;
    virtual void PowerUpClicked(std::uint32_t powerUpId, float tick) = 0;
    virtual void PowerUpServerCallback(std::uint32_t powerUpId, float tick) = 0;
    virtual void PowerUpActivated(std::uint32_t powerUpId, float tick) = 0;
    virtual void LatencyIndicatorShown(bool veryBad) = 0;
    virtual void LogLatencies() = 0;
};

}  // namespace vexa::game
