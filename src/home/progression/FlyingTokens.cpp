/*
 * Builds the fade tween and the burst position for flying tokens. Neither function keeps any
 * state: the caller owns the token, the tween and the random generator.
 */
#include "home/progression/FlyingTokens.h"

#include "platform/tween/Tweens.h"

namespace vexa::game::home::progression
{

vexa::platform::Tween FlyingTokens::Fade(vexa::platform::GameObject& token,
                                         vexa::platform::Handle<vexa::platform::Image> image, float to,
                                         float seconds)
{
    return vexa::platform::Tweens::Alpha(
        &token, [image] { return image ? image->GetColor().a : 0.0f; },
        [image](float alpha) {
            if (auto* live = image.Get())
            {
                // The colour is read again at each step, so only alpha changes and a tint set
                // meanwhile survives.
                vexa::platform::Color color = live->GetColor();
                color.a = alpha;
                live->SetColor(color);
            }
        },
        to, seconds);
}

vexa::platform::Vector3 FlyingTokens::Burst(vexa::platform::RandomGenerator& random, int index, int range,
                                            float z)
{
    // The index picks the signs, the generator only the distances: index 5 gives quadrant 1, so x
    // runs from 0 up to range and y from -range up to 0.
    const int quadrant = index % 4;
    const int x = quadrant < 2 ? random.Range(0, range) : random.Range(-range, 0);
    const int y = quadrant == 0 || quadrant == 3 ? random.Range(0, range) : random.Range(-range, 0);
    return {static_cast<float>(x), static_cast<float>(y), z};
}

}  // namespace vexa::game::home::progression
