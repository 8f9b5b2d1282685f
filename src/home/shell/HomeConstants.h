#pragma once

#include <array>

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
};

}  // namespace vexa::game::home::shell
