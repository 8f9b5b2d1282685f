/*
 * Hands the row, its icon and the changes worked out from that same row to the inherited playback.
 */
#include "home/garage/CollectionCardUpgradeOverlay.h"

namespace vexa::game::home::garage
{

void CollectionCardUpgradeOverlay::SetData(const CollectionCardEntity& collectionCard,
                                           std::optional<vexa::platform::Sprite> icon)
{
    Play(collectionCard, std::move(icon), ChangesOf(collectionCard));
}

}  // namespace vexa::game::home::garage
