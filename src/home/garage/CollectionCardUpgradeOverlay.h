#pragma once

#include "home/garage/CardUpgradeOverlay.h"

namespace vexa::game::home::garage
{

// The level-up of a power-up or perk card (scene 56), with the card's own stats.
class CollectionCardUpgradeOverlay : public CardUpgradeOverlay
{
public:
    using CardUpgradeOverlay::CardUpgradeOverlay;

    // `collectionCard` is the row before the level-up.
    void SetData(const CollectionCardEntity& collectionCard, std::optional<vexa::platform::Sprite> icon);
};

}  // namespace vexa::game::home::garage
