#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/assets/IAssetManager.h"
#include "platform/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::shop
{

// The rules the shop's tile blocks share: the three-column grid and a card's progress to its next level.
class ShopOfferRules
{
public:
    // Server lists make objects: a block builds at most this many tiles.
    static constexpr std::size_t MaxTiles = 12;
    static constexpr std::size_t Columns = 3;

    struct GridPlacement
    {
        // Anchored positions, top-down from (0, 0).
        std::vector<vexa::platform::Vector2> Positions;
        float Height = 0.0f;
    };
    // Three tiles a row spanning `width` with two equal gaps, the rows as far apart as the columns; no
    // tile keeps the height of one.
    static GridPlacement Grid(std::size_t count, float width, vexa::platform::Vector2 tile);

    struct CardProgress
    {
        std::string Text;
        float Fill = 0.0f;
    };
    // The copies towards the next level; a card the player does not hold has none.
    static CardProgress Progress(const CollectionCardEntity* card);
    // A bought booster runs while its end lies ahead on the server's clock, the clock its countdown runs on.
    static bool IsActive(const ActiveBoostEntity* active, DateTime serverNow);
    // The booster type as the texts spell it: the server's victory booster is "victory_credist_reward".
    static std::string BoostTextType(const std::string& type);
    // The card's picture key; none for no card.
    static std::optional<CardAssetKey> CardKey(const CollectionCardEntity* card);
};

}  // namespace vexa::game::home::shop
