#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::game::home::shop
{

class ConsumableItem;

enum class ConsumableKind
{
    Antimatter,
    Credits,
    Card,
    Toolbox,
};

// The content rows of a special offer, shared by the shop's banner and the special offer dialog.
class SpecialOfferContents
{
public:
    static constexpr std::size_t RowCount = 3;
    using Rows = std::array<ConsumableItem*, RowCount>;

    // The kinds the offer holds, in row order; a fourth kind has no row and is left out.
    static std::vector<ConsumableKind> Kinds(const SpecialShopOfferEntity& offer);
    static std::string AntimatterSprite(std::int32_t hard);
    static std::string CreditsSprite(std::int32_t soft);
    // The text key of a card's name; empty for no card or a card of no known type.
    static std::string CardNameKey(const CollectionCardEntity* card);
    // The box's own level, or the player's league for a box of no level.
    static std::int32_t ToolboxLeague(const SpecialShopOfferEntity& offer);

    // Icons and amounts of the rows, the unused rows hidden; then the texts.
    static void Fill(const Rows& rows, const std::shared_ptr<SpecialShopOfferEntity>& offer,
                     const IAssetManager* assets, const vexa::platform::Image* antimatterIcon,
                     const vexa::platform::Image* creditsIcon);
    // The row titles and the toolbox row's league, in the language now shown.
    static void UpdateTexts(const Rows& rows, const SpecialShopOfferEntity& offer);
};

}  // namespace vexa::game::home::shop
