/*
 * Holds the colours as compile-time constants, with channels from 0 to 1 and alpha last, beside a
 * palette of HTML strings for team logos. The static lookups choose among the constants by
 * participant, toolbox type or rarity, and the class keeps no mutable state. Palette entries are
 * addressed by position, so reordering the strings changes the colour that an existing index
 * stands for.
 */
#pragma once

#include "framework/GameEnums.h"
#include "platform/math/Color.h"

#include <array>
#include <string_view>

namespace vexa::game
{

// The shared colour tables: rarities, participants, toolbox types and the team-logo palette.
class ColorConstants
{
public:
    using Color = vexa::platform::Color;

    // Also the fallback for an unknown toolbox type or a palette index out of range.
    static constexpr Color Black{0, 0, 0, 1};
    static constexpr Color BlueOwnEntry{0.1843f, 0.4588f, 0.6549f, 1};
    // An alpha of 0.7764 is about 198 of 255, so some of what lies behind shows through.
    static constexpr Color DarkBlueTransparent{0.1725f, 0.3176f, 0.4196f, 0.7764f};
    static constexpr Color Red{1, 0, 0, 1};
    // Also what the rarity lookups return for a value outside the enumeration.
    static constexpr Color White{1, 1, 1, 1};
    // Black with zero alpha, so it differs from Black only in being fully transparent.
    static constexpr Color Clear{0, 0, 0, 0};
    static constexpr Color HalfGrey{0.5f, 0.5f, 0.5f, 1};
    // Written as n / 255.0f to keep the 8-bit channel values readable; the float divisor matters,
    // as 44 / 255 in integers would be 0.
    static constexpr Color TeamLogoBG{44 / 255.0f, 80 / 255.0f, 105 / 255.0f, 1};
    static constexpr Color CustomizationBgGrey{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static constexpr Color RaceDamageNumbers{208 / 255.0f, 2 / 255.0f, 27 / 255.0f, 1};
    static constexpr Color RaceHealthNumbers{0, 0.8f, 0, 1};
    static constexpr Color RaceEnergyUpNumbers{0.9f, 0.2f, 0.8f, 1};
    static constexpr Color RaceEnergyDownNumbers{0.9f, 0.2f, 0.8f, 1};
    static constexpr Color ButtonCyanBright{0.404f, 0.9412f, 0.7523f, 1};
    static constexpr Color ButtonDisabled{0.9412f, 0.9412f, 0.9412f, 1};
    static constexpr Color PowerUpIcons{0.157f, 0.157f, 0.157f, 1};
    // The player's colour in GetParticipantColor; GetOppositeParticipantColor swaps it with
    // PaintYellow.
    static constexpr Color PaintBlue{0, 0.7921f, 1, 1};
    static constexpr Color PaintYellow{1, 0.6f, 0, 1};
    static constexpr Color ToolboxSilver{0.8f, 0.8f, 0.8f, 1};
    static constexpr Color ToolboxGold{1, 0.93f, 0.41f, 1};
    static constexpr Color ToolboxCrystal{0, 1, 1, 1};
    static constexpr Color TextDarkCyan{0.102f, 0.2745f, 0.2902f, 1};
    static constexpr Color TextCyanBright{0.5373f, 0.8235f, 0.9255f, 1};
    // The four Rarity colours are what GetColorForRarity returns; the CardBackground and
    // IconRarity sets are separate, so a change here does not reach them.
    static constexpr Color RarityCommon{0.6588f, 0.8863f, 0.9921f, 1};
    static constexpr Color RarityRare{0.9725f, 0.8392f, 0.4314f, 1};
    static constexpr Color RarityEpic{0.8745f, 0.7294f, 0.9843f, 1};
    static constexpr Color RarityLegendary{0.8745f, 0, 0.9843f, 1};
    static constexpr Color CardBackgroundCommon{0.1686f, 0.2274f, 0.2667f, 1};
    static constexpr Color CardBackgroundRare{0.251f, 0.2392f, 0.1804f, 1};
    static constexpr Color CardBackgroundEpic{0.2431f, 0.1647f, 0.2549f, 1};
    static constexpr Color CardBackgroundLegendary{1, 0.5f, 0, 1};
    // Used for components whatever their rarity, as CardBackgroundCar is for cars.
    static constexpr Color CardBackgroundComponent{0.15f, 0.21f, 0.25f, 1};
    static constexpr Color CardBackgroundCar{0.15f, 0.21f, 0.25f, 1};
    static constexpr Color IconRarityCommon{42 / 255.0f, 214 / 255.0f, 250 / 255.0f, 1};
    static constexpr Color IconRarityRare{1, 187 / 255.0f, 90 / 255.0f, 1};
    static constexpr Color IconRarityEpic{1, 111 / 255.0f, 206 / 255.0f, 1};
    static constexpr Color IconRarityLegendary{1, 111 / 255.0f, 206 / 255.0f, 1};
    static constexpr Color CardBlue{0.2235f, 0.5765f, 0.7333f, 1};
    static constexpr Color CardGreen{0.286f, 0.9333f, 0.5567f, 1};
    static constexpr Color PerformanceRed{0.816f, 0.008f, 0.106f, 1};
    static constexpr Color PowerUpEnergy{0.996f, 0.0588f, 0.529f, 1};
    static constexpr Color WinnerColor{0.2784f, 0.8156f, 0.6196f, 1};
    static constexpr Color LoserColor{0.9529f, 0.3333f, 0.4509f, 1};

    // Six shades per hue, light to dark, then a row of greys.
    static constexpr std::array<std::string_view, 42> TeamLogoColorStrings = {
        "#ffced4", "#ff8e9b", "#f33143", "#d40114", "#b40000", "#8d0000", "#fcd796", "#f3c36e", "#f5a623",
        "#cb8202", "#a85a00", "#7a3d00", "#fff9ae", "#fff582", "#f8e71c", "#e6d400", "#ccbb00", "#a49400",
        "#bbff76", "#90ff27", "#70cf00", "#4b9b00", "#397001", "#294c00", "#b8d3ff", "#81b3ff", "#2b7de9",
        "#084fbd", "#003594", "#00184c", "#f7d5ff", "#e584ff", "#b700df", "#9100b7", "#6c008d", "#46005f",
        "#ffffff", "#dddddd", "#bbbbbb", "#7e7e7e", "#424242", "#000000"};

    // Any participant other than Player counts as the other side and gets yellow.
    static Color GetParticipantColor(Participant participant);
    static Color GetOppositeParticipantColor(Participant participant);
    static Color GetColorForToolboxType(std::string_view type);
    static Color GetColorForRarity(CardRarity rarity);
    // Converts the name with EnumUtils::ToCardRarity and then uses the enum overload, so an
    // unrecognised name gets the colour of whatever rarity that conversion yields.
    static Color GetColorForRarity(std::string_view rarityName);
    static Color GetBackgroundColorForRarity(CardRarity rarity, std::string_view type);
    // Valid indexes are 0 to 41; others give black and a logged error.
    static Color GetTeamLogoColorForIndex(int index);
    // The palette index of the colour's RGB (alpha ignored), or -1.
    static int GetIndexForColor(const Color& color);
};

}  // namespace vexa::game
