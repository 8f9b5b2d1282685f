#pragma once

#include <cstdint>

namespace vexa::platform
{

// Names one playing sound of a sound manager. A default handle names none. The generation tells a sound
// from a later one that reuses its slot, so a handle kept after its sound ended stays harmless: every
// operation on it does nothing.
struct SoundHandle
{
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsNone() const { return Generation == 0; }
    explicit operator bool() const { return !IsNone(); }
    friend bool operator==(const SoundHandle&, const SoundHandle&) = default;
};

}  // namespace vexa::platform
