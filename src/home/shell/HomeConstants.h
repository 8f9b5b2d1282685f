#pragma once

#include <array>
#include <string_view>

namespace vexa::game::home::shell
{

struct HomeConstants
{
    static constexpr const char* OfferPopupVo = "OfferPopupVo";
    static constexpr const char* ChallengePopupVo = "ChallengePopupVo";
    // The name of the shared ShopScreenVo.
    static constexpr const char* ShopScreen = "ShopScreen";
    static constexpr float HeaderHeight = 150.0f;
    static constexpr std::array<float, 3> CardRequestColumnPositions{-342.0f, 0.0f, 342.0f};
    static constexpr std::array<float, 4> LoadoutColumnPositions{-342.0f, -114.0f, 114.0f, 342.0f};
    static constexpr std::array<float, 4> ToolboxSlotPositions{-393.0f, -131.0f, 131.0f, 393.0f};
    // The display layer of the user interface, where the pooled card tiles live.
    static constexpr int UiLayer = 5;

    // The sound effects Home plays, with their clip lengths in seconds.
    static constexpr std::string_view SwipeSound = "sfx_ui_swipe";
    static constexpr float SwipeSoundSeconds = 0.3f;
    static constexpr std::string_view RaceStartButtonSound = "sfx_ui_race_start_button";
    static constexpr float RaceStartButtonSoundSeconds = 0.8f;
    static constexpr std::string_view LookingForOpponentSound = "sfx_race_looking_for_opponent";
    static constexpr float LookingForOpponentSoundSeconds = 2.0f;
};

}  // namespace vexa::game::home::shell
