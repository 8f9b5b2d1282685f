#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/audio/SoundOptions.h"
#include "platform/core/Component.h"

namespace vexa::platform
{

// A place in the scene that sounds play from, with its own volume and spatial settings. Sounds are
// started on it through the sound manager (EffectOptions::Source); one sound plays on a source at a time.
class AudioSource : public Component
{
public:
    AudioSource();
    // The copy has the settings, not the sound playing on the original.
    AudioSource(const AudioSource& other);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    const SpatialSettings& Spatial() const { return _spatial; }
    void SetSpatial(const SpatialSettings& spatial) { _spatial = spatial; }

    // The latest sound started on this source; it may have ended since (the sound manager tells).
    SoundHandle CurrentSound() const { return _current; }

private:
    friend class SoundManager;

    SpatialSettings _spatial;
    SoundHandle _current;
    float _volume = 1.0f;
};

}  // namespace vexa::platform
