#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/render/Animation.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vexa::game::home::progression
{

// What the opening overlay's builder hands over.
struct ToolboxRewardsOverlayParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    // The reward tiles are its children, in order, inactive until dealt.
    ViewPart<vexa::platform::GameObject> RewardItems;
    // Where every tile starts its flight, in the tiles' coordinates.
    ViewPart<vexa::platform::RectTransform> SpawnPoint;
    // The box model is placed under it.
    ViewPart<vexa::platform::GameObject> BoxSpot;
};

// The opening of a toolbox, full screen: the box drops in and opens, then its cards, antimatter and credits
// fly one by one to their places. A tap while it runs doubles the game's speed; a tap once it is over asks
// to close. Card i takes tile i, antimatter the second-to-last tile and credits the last, so a scene of N
// tiles shows at most N - 2 cards.
class ToolboxRewardsOverlay : public ViewWithParts<GameView, ToolboxRewardsOverlayParts>,
                              public vexa::platform::IPointerClickHandler
{
public:
    static constexpr std::string_view BoxSpotTag = "ToolboxSpot";
    static constexpr std::string_view DropSound = "sfx_powerups_bunny_hop_end";
    static constexpr std::string_view LidSound = "sfx_powerups_mine_deployed";
    static constexpr std::string_view OpenSound = "sfx_ui_toolbox_open";
    static constexpr std::string_view CardSound = "sfx_ui_toolbox_powerup";
    static constexpr std::string_view CurrencySound = "sfx_ui_toolbox_money";
    static constexpr float AfterDropSeconds = 0.2f;
    static constexpr float LidSoundDelay = 0.1f;
    static constexpr float OpenSoundDelay = 0.2f;
    static constexpr float OpenSoundStart = 0.2f;
    static constexpr float DealSeconds = 0.3f;
    static constexpr float DealSoundDelay = 0.2f;
    static constexpr float BetweenTilesSeconds = 0.2f;
    static constexpr float DoubleSpeed = 2.0f;

    using ViewWithParts::ViewWithParts;

    // Raised by a tap once the presentation is over.
    vexa::platform::UiEvent<> OnClose;

    // Where n rewards go, in dealing order. Beyond six the layout has one place, which every further
    // reward shares.
    static std::vector<vexa::platform::Vector2> DealPositions(int rewardCount);

    // Starts the presentation; without a box model, or one without its drop and opening clips, the tiles
    // are dealt at once.
    void PresentRewards(std::shared_ptr<ResultOpenToolboxEntity> result,
                        const vexa::platform::GameObject* toolbox);
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
    // Puts the game's speed back, if a tap had doubled it.
    void RestoreTimeScale();

    bool IsDone() const { return _isDone; }
    std::vector<ToolboxRewardItem*> Tiles() const;
    const vexa::platform::GameObject* Box() const { return _box.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Routine DoPresent(std::shared_ptr<ResultOpenToolboxEntity> result, bool withBox);
    void Deal(ToolboxRewardItem& tile, vexa::platform::Vector2 target, std::string_view sound);
    void PlaySound(std::string_view name, float delay = 0.0f, float startTime = 0.0f);

    std::vector<vexa::platform::AnimationState*> _animationStates;
    vexa::platform::Handle<vexa::platform::Animation> _boxAnimation;
    vexa::platform::Handle<vexa::platform::GameObject> _box;
    bool _isDone = false;
    bool _doubledTimeScale = false;
};

}  // namespace vexa::game::home::progression
