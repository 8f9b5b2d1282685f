#pragma once

#include "data/rows/RaceRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "platform/tween/TweenSequence.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vexa::game::home::progression
{

// What the league level-up overlay's builder hands over.
struct RewardLevelUpOverlayParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Text> TxtTrackName;
    ViewPart<vexa::platform::Image> ImgTrack;
    // Its content holds the card tiles.
    ViewPart<vexa::platform::ScrollRect> PowerUpsScrollRect;
    // The first tile and the template of the others, under the scroll view's content.
    ViewPart<ToolboxRewardItem> RewardItem;
    ViewPart<vexa::platform::Button> BtnOk;
    ViewPart<vexa::platform::Text> TxtBtnOk;
    ViewPart<vexa::platform::Text> TxtNewTrack;
    ViewPart<vexa::platform::Text> TxtNewPowerUps;
    ViewPart<vexa::platform::Text> TxtEnergyRecharge;
    ViewPart<vexa::platform::Text> TxtEnergyValue;
};

// A new league, full screen: its name, its highest track (marked when it is new), its energy recharge
// rate and the power-up cards it unlocks, popping in one after the other; the OK button shows at the end.
class RewardLevelUpOverlay : public ViewWithParts<GameView, RewardLevelUpOverlayParts>
{
public:
    static constexpr float PauseSeconds = 0.2f;
    static constexpr float TrackPunchSeconds = 0.5f;
    static constexpr float TilePopSeconds = 0.25f;
    static constexpr float TileGap = 12.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClose;

    void SetData(int rewardLevel, int trackId, bool isNewTrack,
                 const std::optional<vexa::platform::Sprite>& trackIcon,
                 const std::vector<std::optional<vexa::platform::Sprite>>& powerUpIcons,
                 const RaceConfigEntity* raceConfig);
    void OnClicked();

    bool IsComplete() const { return _isComplete; }
    // The tiles in use, in order.
    const std::vector<ToolboxRewardItem*>& Tiles() const { return _tiles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::TweenSequence _sequence;
    std::vector<ToolboxRewardItem*> _tiles;
    bool _isComplete = false;
};

}  // namespace vexa::game::home::progression
