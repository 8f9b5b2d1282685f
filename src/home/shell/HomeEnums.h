#pragma once

#include "data/rows/AccountRows.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vexa::game::home::shell
{

// The home screen; equal to the navigation tab index and to the pager's page index.
enum class HomeScreens : std::int32_t
{
    Shop = 0,
    Collection = 1,
    Main = 2,
    Garage = 3,
    Team = 4,
};

// The names of the home object pools.
enum class HomeElement : std::int32_t
{
    CollectionCardItem = 0,
    LockedCollectionCardItem = 1,
    PowerUpDonationCardItem = 2,
    PerkCollectionCardItem = 3,
    PerkDonationCardItem = 4,
};

// The template of each home pool in asset bundle 0, indexed by HomeElement.
struct HomeElementNames
{
    static constexpr std::array<std::string_view, 5> Names{
        "PowerupCollectionCardItem", "LockedCollectionCardItem", "PowerUpDonationCardItem",
        "PerkCollectionCardItem", "PerkDonationCardItem"};
    static constexpr std::string_view NameOf(HomeElement element)
    {
        return Names[static_cast<std::size_t>(element)];
    }
};

// The elements of the home menus that the navigation hint can point at.
enum class HintableElementKey : std::int32_t
{
    None = 0,
    ShopScreenButton = 1,
    CollectionScreenButton = 2,
    MainScreenButton = 3,
    LeaderboardScreenButton = 4,
    TeamScreenButton = 5,
    QuestDialogButton = 6,
};

// Which purchase failed.
enum class ShopOfferType : std::int32_t
{
    Premium = 0,
    Special = 1,
};

// True when `progress` (the tutorial row's bits) still holds `step`.
constexpr bool HasStep(std::int32_t progress, TutorialSteps step)
{
    return (progress & static_cast<std::int32_t>(step)) != 0;
}

}  // namespace vexa::game::home::shell
