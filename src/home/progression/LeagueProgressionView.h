#pragma once

#include "data/rows/ServerConfigRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/LeagueProgressionItemView.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace vexa::game::home::progression
{

// What the league bar's builder hands over.
struct LeagueProgressionViewParts
{
    // The template of a league step, inactive.
    ViewPart<LeagueProgressionItemView> StepTemplate;
    ViewPart<vexa::platform::Text> TxtTrophiesValue;
    // Holds the steps; its width sets the layout.
    ViewPart<vexa::platform::RectTransform> RectItemContainer;
    ViewPart<vexa::platform::RectTransform> RectProgressBar;
    ViewPart<vexa::platform::Image> ImgProgressBarValue;
    ViewPart<vexa::platform::RectTransform> RectProgressBarLeft;
    ViewPart<vexa::platform::Image> ImgProgressBarLeftValue;
    ViewPart<vexa::platform::RectTransform> RectProgressBarRight;
    // The fill, scaled on x.
    ViewPart<vexa::platform::RectTransform> RectProgressValue;
    // Blinks when the count changes within a league.
    ViewPart<vexa::platform::Image> ImgProgressIndicator;
};

// The main screen's league bar: the player's league on the left, the next on the right, the trophy count
// above and a fill between. A change counts the trophies and slides the fill; a change of league slides a
// third step in. One change at a time: a new one first snaps the running one to its end.
class LeagueProgressionView : public ViewWithParts<GameView, LeagueProgressionViewParts>
{
public:
    static inline const vexa::platform::Color BelowThreshold{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const vexa::platform::Color AboveThreshold{0.5058824f, 0.8078431f, 0.8313726f, 1.0f};
    static constexpr int IndicatorBlinks = 6;

    using ViewWithParts::ViewWithParts;

    // Raised once per rise of league, when the counter reaches the new league's threshold.
    vexa::platform::UiEvent<int> OnLevelUp;

    void SetData(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies,
                 std::shared_ptr<const GeneralConfigEntity> general,
                 std::shared_ptr<const SeasonConfigEntity> season);
    void UpdateView(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies);
    float CalcProgressScale(int rewardLevel, int trophies) const;
    void UpdateProgressbarColor(int rewardLevel, int trophies);

    const std::vector<LeagueProgressionItemView*>& Steps() const { return _progressionItems; }
    bool IsAnimating() const { return _animating; }

protected:
    void OnDestroy() override;

private:
    LeagueProgressionItemView* CreateLeagueItem(float x, float width);
    void Animate(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies, float progressScale,
                 float duration);
    void OnCount(float value);
    // Ends the running change where it would have ended.
    void Snap();
    void Settle();
    const std::vector<std::int32_t>& Thresholds() const;

    std::vector<LeagueProgressionItemView*> _progressionItems;
    vexa::platform::TweenSequence _progressSequence;
    vexa::platform::TweenId _counter = 0;
    std::shared_ptr<const GeneralConfigEntity> _generalConfigEntity;
    std::shared_ptr<const SeasonConfigEntity> _seasonConfigEntity;
    bool _showLevelUpOverlay = false;
    bool _animating = false;
    // The change under way, so that a snap can end it.
    int _league = 0;
    int _oldLeague = 0;
    int _trophies = 0;
};

}  // namespace vexa::game::home::progression
