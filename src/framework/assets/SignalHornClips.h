#pragma once

#include <array>
#include <string_view>

namespace vexa::game
{

struct SignalHornClip
{
    std::string_view Name;
    float Seconds;
};

// The signal horns the client ships, with their lengths in seconds for the sound manager to register. The
// garage's horn tiles and the race's honks play the name the server gives only when it is one of these: a
// horn bought in the garage is the horn the race plays, and no other clip is played for a server name.
inline constexpr std::array<SignalHornClip, 5> SignalHornClips{{
    {"sfx_signal_horn_classic", 1.2f},
    {"sfx_signal_horn_fanfare", 1.2f},
    {"sfx_signal_horn_truck", 1.2f},
    {"sfx_signal_horn_clown", 1.0f},
    {"sfx_signal_horn_siren", 1.5f},
}};

constexpr bool IsSignalHornClip(std::string_view name)
{
    for (const SignalHornClip& clip : SignalHornClips)
        if (clip.Name == name) return true;
    return false;
}

}  // namespace vexa::game
