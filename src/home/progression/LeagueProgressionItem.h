#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa::game::home::progression
{

// What an entry of the league road hands over.
struct LeagueProgressionItemParts
{
    ViewPart<vexa::platform::Image> ImgLeague;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Image> ImgProgressFill;
    ViewPart<vexa::platform::Image> ImgRegressionFill;
    ViewPart<vexa::platform::Text> TxtTrophies;
    // Its children are the card slots, each a frame holding the icon.
    ViewPart<vexa::platform::GameObject> PowerUpImages;
};

// One league of the league road: its track, name, threshold, the cards it unlocks and how far the player
// is along the way to it.
class LeagueProgressionItem : public ViewWithParts<UiBehaviour, LeagueProgressionItemParts>
{
public:
    static constexpr float FillSeconds = 1.5f;
    static constexpr float NamePositionWithoutIcon = -14.0f;

    using ViewWithParts::ViewWithParts;

    void SetData(const std::optional<vexa::platform::Sprite>& trackIcon, int rewardLevel,
                 std::int32_t trophies,
                 const std::vector<std::optional<vexa::platform::Sprite>>& unlockedPowerUpSprites);
    void SetData(const std::optional<vexa::platform::Sprite>& trackIcon, int rewardLevel,
                 const std::vector<std::int32_t>& trophyRewardLevels, int playerRewardLevel,
                 std::int32_t playerTrophies,
                 const std::vector<std::optional<vexa::platform::Sprite>>& unlockedPowerUpSprites);
    void UpdateData(int playerRewardLevel, std::int32_t oldTrophies, std::int32_t playerTrophies,
                    const std::vector<std::int32_t>& trophyRewardLevels);

    int RewardLevel() const { return _rewardLevel; }
    // The icons shown, in slot order.
    std::vector<vexa::platform::Image*> ShownIcons() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyFill(int playerRewardLevel, std::int32_t playerTrophies, float value,
                   const std::vector<std::int32_t>& trophyRewardLevels);

    int _rewardLevel = 0;
    bool _trophyAnimationPlaying = false;
    vexa::platform::TweenId _updateTweenId = 0;
};

}  // namespace vexa::game::home::progression
