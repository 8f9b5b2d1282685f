/*
 * Moves a y cursor down the list, laying each filled group's grid and then stepping from its last
 * tile to the next label.
 */
#include "home/garage/CollectionLayout.h"

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::Vector2;

// One group's grid from `y` down; the first tile of each row sits half a tile right of the left edge.
void LayGrid(const CollectionLayout::Group& group, float listWidth, float y, std::vector<Vector2>& tiles)
{
    // With a list 1000 wide and tiles 200 wide, x starts at -500, the first centre is -400 and the
    // next is -400 + 200 + 16 = -184.
    float x = -listWidth / 2.0f;
    for (std::size_t c = 0; c < group.Count; ++c)
    {
        if (c % CollectionLayout::Columns == 0) x += group.TileSize.x / 2.0f;
        tiles.push_back({x, y});
        if ((c + 1) % CollectionLayout::Columns != 0)
            x += group.TileSize.x + CollectionLayout::CardsPaddingX;
        else
        {
            y -= group.TileSize.y + CollectionLayout::CardsPaddingY;
            x = -listWidth / 2.0f;
        }
    }
}
}  // namespace

CollectionLayout::Result CollectionLayout::Lay(const std::array<Group, 4>& groups, float listWidth)
{
    Result result;
    float y = 0.0f;
    // Measures from the last tile, not from the y that LayGrid advanced in its own copy, so a
    // group of exactly four tiles leaves no blank row. The group must have tiles, since back()
    // needs an element.
    const auto belowLast = [&](std::size_t index) {
        return result.Tiles[index].back().y - groups[index].TileSize.y;
    };
    if (groups[Available].Count > 0)
    {
        LayGrid(groups[Available], listWidth, y, result.Tiles[Available]);
        y = belowLast(Available) - CardsToTitlePadding;
    }
    else
        y = EmptyAvailableY;
    std::optional<std::size_t> last =
        groups[Available].Count > 0 ? std::optional<std::size_t>(Available) : std::nullopt;
    for (std::size_t index = ToBeFound; index <= ToBePublished; ++index)
    {
        const Group& group = groups[index];
        if (group.Count == 0) continue;
        result.LabelY[index] = y;
        // A label 60 high puts its first row 60 + 40 + 4 + 40 = 144 below the label's top.
        y -= group.LabelHeight + UnderlinePadding + UnderlineHeight + UnderlineToCardsPadding;
        LayGrid(group, listWidth, y, result.Tiles[index]);
        y = belowLast(index) - CardsToTitlePadding;
        last = index;
    }
    // No gap below the last group.
    result.ListHeight = last ? -belowLast(*last) : 0.0f;
    return result;
}

}  // namespace vexa::game::home::garage
