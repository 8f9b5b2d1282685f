#pragma once

namespace vexa::game
{

// Size class of an icon; the sprite getters pick the asset variant by it.
enum class AssetSize
{
    S = 0,
    M = 1,
    L = 2,
};

}  // namespace vexa::game
