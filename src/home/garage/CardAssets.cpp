/*
 * Turns a card row into the key its sprite and tile template are looked up by, and into the label
 * key of its translated name. Sprite and TileTemplate both go through KeyOf, so the two lookups
 * agree on what identifies a card.
 */
#include "home/garage/CardAssets.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::garage
{

CardAssetKey CardAssets::KeyOf(const CollectionCardEntity& card)
{
    // All four v_ rows are dereferenced here, so they must be set even for a card without that
    // part; a row with id 0 gives false for its flag.
    return CardAssetKey{.Type = card.type,
                        .IconName = card.GetIconName(),
                        .HasPowerUp = card.v_power_up->id != 0,
                        .HasPerk = card.v_perk->id != 0,
                        .HasComponent = card.v_component->id != 0,
                        .HasCar = card.v_car->id != 0};
}

std::optional<vexa::platform::Sprite> CardAssets::Sprite(const IAssetManager* assets,
                                                         const CollectionCardEntity* card, AssetSize size,
                                                         bool coloured)
{
    if (assets == nullptr || card == nullptr) return std::nullopt;
    return assets->GetCardSprite(KeyOf(*card), size, coloured);
}

const vexa::platform::GameObject* CardAssets::TileTemplate(const IAssetManager* assets,
                                                           const CollectionCardEntity& card)
{
    return assets != nullptr ? assets->GetCardItem(KeyOf(card)) : nullptr;
}

std::string CardAssets::Name(const CollectionCardEntity& card)
{
    return Translator::GetTranslation(std::string(Translator::LabelPrefix) + card.type + "_" +
                                      card.GetName());
}

}  // namespace vexa::game::home::garage
