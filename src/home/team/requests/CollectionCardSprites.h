#pragma once

#include "platform/ui/Sprite.h"

#include <optional>

namespace vexa::game
{
class CollectionCardEntity;
class IAssetManager;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// The large coloured picture of a collection card, as the request tiles and the request items show it.
struct CollectionCardSprites
{
    static std::optional<vexa::platform::Sprite> Large(const CollectionCardEntity* card, const IAssetManager* assets);
};

}  // namespace vexa::game::home::team
