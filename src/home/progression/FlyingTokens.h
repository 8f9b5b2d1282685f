#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/RandomGenerator.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace vexa::game::home::progression
{

// The pieces of the tokens and points that burst out of a spawn point and fly into a box.
struct FlyingTokens
{
    // Alpha of a token's image through its handle: the token may be gone before its tween.
    static vexa::platform::Tween Fade(vexa::platform::GameObject& token,
                                      vexa::platform::Handle<vexa::platform::Image> image, float to,
                                      float seconds);
    // Where the token with the index bursts to, at depth z: each one into its quadrant in turn (upper
    // right, lower right, lower left, upper left), up to `range` out.
    static vexa::platform::Vector3 Burst(vexa::platform::RandomGenerator& random, int index, int range,
                                         float z);
};

}  // namespace vexa::game::home::progression
