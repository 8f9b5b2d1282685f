/*
 * Creates and copies audio sources and keeps their volume within 0 to 1, so 1.5 is stored as 1.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace vexa::platform
{

AudioSource::AudioSource() = default;

AudioSource::AudioSource(const AudioSource& other)
    : Component(other)
    , _spatial(other._spatial)
    , _volume(other._volume)
{
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace vexa::platform
