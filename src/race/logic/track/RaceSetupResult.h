#pragma once

#include <string_view>

namespace vexa::game::race::logic
{

// How filling the race setup from the reply to "/race/startRace" ended. Anything but Ready means the
// race cannot be entered.
enum class RaceSetupResult
{
    Ready,
    NoRaceConfig,       // no race configuration row was accepted (none came, or its sections were below 1)
    NoRace,             // the reply holds no Race row
    NoRacetrack,        // ... no Racetrack row
    UnknownTrack,       // the Racetrack row's id is not one of the tracks 1 to 8
    NoOwnSubscription,  // no RaceSubscription row is the logged-in user's
    BadOwnCar,          // the own subscription's car is not a car of this race
    NoSegment,          // no RacetrackSegment row of the race lane (or a junction)
};

constexpr std::string_view RaceSetupResultText(RaceSetupResult result)
{
    switch (result)
    {
        case RaceSetupResult::Ready: return "ready";
        case RaceSetupResult::NoRaceConfig: return "no usable race configuration";
        case RaceSetupResult::NoRace: return "no race row";
        case RaceSetupResult::NoRacetrack: return "no racetrack row";
        case RaceSetupResult::UnknownTrack: return "unknown racetrack";
        case RaceSetupResult::NoOwnSubscription: return "the player is no participant";
        case RaceSetupResult::BadOwnCar: return "the player's car is not in the race";
        case RaceSetupResult::NoSegment: return "no race lane segment";
    }
    return "unknown";
}

}  // namespace vexa::game::race::logic
