#pragma once

#include "platform/math/Vector2.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace vexa::game::home::garage
{

// Where the tiles and group labels of a deck page's list go: the available group without a label, then
// the groups to be found, to be unlocked and to be published, each below its label, in rows of four. The
// list's top edge is y 0 and y grows upward, so the list runs to negative values; a position is the top
// centre of what it places, x from the list's centre.
struct CollectionLayout
{
    static constexpr int Columns = 4;
    static constexpr float CardsPaddingX = 16.0f;
    static constexpr float CardsPaddingY = 16.0f;
    static constexpr float UnderlinePadding = 40.0f;
    static constexpr float UnderlineHeight = 4.0f;
    static constexpr float UnderlineToCardsPadding = 40.0f;
    static constexpr float CardsToTitlePadding = 68.0f;
    // Where the first labelled group's label sits when no card is available.
    static constexpr float EmptyAvailableY = -40.0f;
    // Space added below the list in the scroll content.
    static constexpr float BottomPadding = 462.0f;

    static constexpr std::size_t Available = 0;
    static constexpr std::size_t ToBeFound = 1;
    static constexpr std::size_t ToBeUnlocked = 2;
    static constexpr std::size_t ToBePublished = 3;

    struct Group
    {
        std::size_t Count = 0;
        vexa::platform::Vector2 TileSize;
        // The label's height; the available group has none.
        float LabelHeight = 0.0f;
    };
    struct Result
    {
        std::array<std::vector<vexa::platform::Vector2>, 4> Tiles;
        // The y of each group's label, none while the group is empty; the available group's is always none.
        std::array<std::optional<float>, 4> LabelY;
        // From the list's top to the bottom of its last tile.
        float ListHeight = 0.0f;
    };

    static Result Lay(const std::array<Group, 4>& groups, float listWidth);
};

}  // namespace vexa::game::home::garage
