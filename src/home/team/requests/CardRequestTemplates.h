#pragma once

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::home::team
{

// The templates of card requests built in code: the stream's request item ("TeamStreamItem_" +
// "TeamStreamCardRequest", team bundle) and the two tiles of the request dialog ("PowerUpDonationCardItem"
// and "PerkDonationCardItem", card-item bundle, handed out by the Home context's tile pools).
class CardRequestTemplates
{
public:
    static constexpr float TileWidth = 300.0f;
    static constexpr float TileHeight = 380.0f;

    static void BuildCardRequestItem(vexa::platform::GameObject& root);
    static void BuildPowerUpDonationCardItem(vexa::platform::GameObject& root);
    static void BuildPerkDonationCardItem(vexa::platform::GameObject& root);
    // The parts of a card's picture with its level, under `parent`.
    static void BuildLoadoutCardItem(vexa::platform::GameObject& parent);
};

}  // namespace vexa::game::home::team
