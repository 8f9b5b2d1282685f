#pragma once

#include "platform/audio/SoundHandle.h"

#include <string>

namespace vexa::platform
{

enum class SoundEventKind
{
    EffectStarted,  // audible: at the call, or when its delay has passed
    EffectEnded,    // a one-shot reached the end of its clip
    EffectStopped,  // stopped early: Stop, a finished fade-out, the effects switch, a lost source
    EffectBlocked,  // not played because effects are switched off
    MusicStarted,
    MusicStopped,  // removed: stopped, faded out or switched off
};

// One entry of the sound manager's record of what was heard.
struct SoundEvent
{
    SoundEventKind Kind = SoundEventKind::EffectStarted;
    std::string Name;
    SoundHandle Handle;  // none for music
    // Seconds on the sound manager's clock (unscaled time it has run).
    double Time = 0.0;
};

}  // namespace vexa::platform
