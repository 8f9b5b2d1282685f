#pragma once

#include "platform/math/Vector2.h"

#include <string>

namespace vexa::platform
{

// A named picture of a known size in UI units; the headless client draws nothing, so name and size are all
// a widget needs.
struct Sprite
{
    std::string Name;
    Vector2 Size;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace vexa::platform
