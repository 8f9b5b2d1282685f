#pragma once

namespace vexa::platform
{

class AudioSource;

enum class AudioRolloffMode
{
    Logarithmic,
    Linear,
    Custom,  // a curve supplied with the sound's template
};

// How a sound fades with the distance from the listener. A blend of 0 is a flat (2D) sound.
struct SpatialSettings
{
    float SpatialBlend = 0.0f;
    AudioRolloffMode Rolloff = AudioRolloffMode::Logarithmic;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    float DopplerLevel = 1.0f;

    bool IsPositional() const { return SpatialBlend > 0.0f; }
};

// How one sound effect is played. The defaults are the sound manager's default settings.
struct EffectOptions
{
    bool Loop = false;
    // Seconds before the sound starts.
    float Delay = 0.0f;
    // 0 to 1.
    float Volume = 1.0f;
    // Playback speed; a one-shot at pitch 2 ends in half its clip length.
    float Pitch = 1.0f;
    // Seconds into the clip where playback starts.
    float StartTime = 0.0f;
    // Plays on this source (with its volume and spatial settings), replacing what it played; the sound
    // ends when the source is destroyed, disabled or its object deactivated. Only read during the call.
    AudioSource* Source = nullptr;
};

}  // namespace vexa::platform
