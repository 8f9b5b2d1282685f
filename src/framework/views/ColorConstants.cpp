/*
 * Maps game values to the colours in the header, with a fixed fallback for unmatched input, and
 * converts team-logo colours between palette index and RGB.
 */
#include "framework/views/ColorConstants.h"

#include "framework/localisation/EnumUtils.h"
#include "platform/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace vexa::game
{

ColorConstants::Color ColorConstants::GetParticipantColor(Participant participant)
{
    return participant == Participant::Player ? PaintBlue : PaintYellow;
}

ColorConstants::Color ColorConstants::GetOppositeParticipantColor(Participant participant)
{
    return participant == Participant::Player ? PaintYellow : PaintBlue;
}

// The match is exact and case-sensitive; an unknown type gives black.
ColorConstants::Color ColorConstants::GetColorForToolboxType(std::string_view type)
{
    if (type == "silver") return ToolboxSilver;
    if (type == "gold") return ToolboxGold;
    if (type == "crystal") return ToolboxCrystal;
    return Black;
}

ColorConstants::Color ColorConstants::GetColorForRarity(CardRarity rarity)
{
    switch (rarity)
    {
        case CardRarity::Common: return RarityCommon;
        case CardRarity::Rare: return RarityRare;
        case CardRarity::Epic: return RarityEpic;
        case CardRarity::Legendary: return RarityLegendary;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return White;
}

ColorConstants::Color ColorConstants::GetColorForRarity(std::string_view rarityName)
{
    return GetColorForRarity(EnumUtils::ToCardRarity(rarityName));
}

// The type is tested before the rarity, so an epic "car" gets CardBackgroundCar and its rarity
// plays no part.
ColorConstants::Color ColorConstants::GetBackgroundColorForRarity(CardRarity rarity, std::string_view type)
{
    if (type == "component") return CardBackgroundComponent;
    if (type == "car") return CardBackgroundCar;
    switch (rarity)
    {
        case CardRarity::Common: return CardBackgroundCommon;
        case CardRarity::Rare: return CardBackgroundRare;
        case CardRarity::Epic: return CardBackgroundEpic;
        case CardRarity::Legendary: return CardBackgroundLegendary;
    }
    return White;
}

ColorConstants::Color ColorConstants::GetTeamLogoColorForIndex(int index)
{
    Color color = Black;
    if (index < 0 || index >= static_cast<int>(TeamLogoColorStrings.size()))
    {
        vexa::platform::Log::Error("team logo colour index {} is out of range", index);
        return color;
    }
    Color::TryParseHtmlString(TeamLogoColorStrings[static_cast<std::size_t>(index)], color);
    return color;
}

// Compares text, so the format must match the palette's spelling: a leading '#' and lower-case hex
// digits.
int ColorConstants::GetIndexForColor(const Color& color)
{
    const auto channel = [](float value) {
        // Rounding absorbs float error: 245 / 255 comes back as 245, or "f5", where truncation
        // could give 244 and miss the entry. Clamping keeps each channel to two digits.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    const std::string text =
        fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
    for (std::size_t i = 0; i < TeamLogoColorStrings.size(); ++i)
        if (TeamLogoColorStrings[i] == text) return static_cast<int>(i);
    // HalfGrey, for one, becomes "#808080", which is not in the palette.
    return -1;
}

}  // namespace vexa::game
