/*
 * Builds the asset key of a collection card and asks the asset manager for its large sprite.
 */
#include "home/team/requests/CollectionCardSprites.h"

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"

namespace vexa::game::home::team
{

std::optional<vexa::platform::Sprite> CollectionCardSprites::Large(const CollectionCardEntity* card,
                                                                  const IAssetManager* assets)
{
    if (card == nullptr || assets == nullptr) return std::nullopt;
    // A linked row with id 0 counts as absent. All four links are read whatever the card's type,
    // so each must be readable even on a card that has just one of them.
    const CardAssetKey key{.Type = card->type,
                           .IconName = card->GetIconName(),
                           .HasPowerUp = card->v_power_up->id != 0,
                           .HasPerk = card->v_perk->id != 0,
                           .HasComponent = card->v_component->id != 0,
                           .HasCar = card->v_car->id != 0};
    return assets->GetCardSprite(key, AssetSize::L, true);
}

}  // namespace vexa::game::home::team
