#pragma once

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::home::garage
{

// The card tiles' templates, built in code under the names the card-items bundle gives their builders:
// "PowerupCollectionCardItem", "PerkCollectionCardItem", "LockedCollectionCardItem" and
// "CarCollectionCardItem". Every tile is TileWidth by TileHeight, its action panel below it.
class GarageTemplates
{
public:
    static constexpr float TileWidth = 200.0f;
    static constexpr float TileHeight = 260.0f;
    static constexpr int PerkStars = 5;

    static void BuildPowerUpCollectionCardItem(vexa::platform::GameObject& root);
    static void BuildPerkCollectionCardItem(vexa::platform::GameObject& root);
    static void BuildLockedCollectionCardItem(vexa::platform::GameObject& root);
    static void BuildCarCollectionCardItem(vexa::platform::GameObject& root);
};

}  // namespace vexa::game::home::garage
