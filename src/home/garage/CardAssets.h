#pragma once

#include "data/rows/CardRows.h"
#include "framework/assets/AssetSize.h"
#include "framework/assets/IAssetManager.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::home::garage
{

// A card's sprite, tile template and texts. Names and types come from the server: each is only ever a key
// of a shipped catalogue (the asset bundles' manifests, the language table), never part of a path, and a
// key the catalogue does not hold finds nothing (a text reads "Miss #" and its key).
struct CardAssets
{
    static CardAssetKey KeyOf(const CollectionCardEntity& card);
    // None without a card, an asset manager or a sprite of that name.
    static std::optional<vexa::platform::Sprite> Sprite(const IAssetManager* assets,
                                                        const CollectionCardEntity* card, AssetSize size,
                                                        bool coloured);
    static const vexa::platform::GameObject* TileTemplate(const IAssetManager* assets,
                                                          const CollectionCardEntity& card);
    // "label_" + type + "_" + name: the card's name in the current language.
    static std::string Name(const CollectionCardEntity& card);
};

}  // namespace vexa::game::home::garage
