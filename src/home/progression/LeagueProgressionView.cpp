/*
 * Plays one change of trophies and league at a time on the league bar. SetData creates the two
 * resting steps and passes on to UpdateView, which ends any running change, paints the old state
 * and starts a counter for the text and a sequence for the fill. The counter raises the level-up
 * event through OnCount, while the sequence ends in Settle, which restores the resting layout for
 * the new league. _league, _oldLeague and _trophies describe the change under way to those
 * callbacks and to Snap.
 */
#include "home/progression/LeagueProgressionView.h"

#include "framework/localisation/Translator.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::Color;
using UiRect = vexa::platform::RectTransform;
using vexa::platform::Tweens;

// The counter runs over fractions, so the value is rounded to a whole trophy first: 99.6 reads as
// 100.
std::string Count(float value) { return Translator::Format("{0:n0}", static_cast<int>(std::lround(value))); }

void ScaleX(UiRect& rect, float x) { rect.GetTransform().SetLocalScale({x, 1.0f, 1.0f}); }
}  // namespace

const std::vector<std::int32_t>& LeagueProgressionView::Thresholds() const
{
    // Static, so that a reference to it stays valid after the return.
    static const std::vector<std::int32_t> none;
    return _generalConfigEntity != nullptr ? _generalConfigEntity->trophy_reward_levels : none;
}

void LeagueProgressionView::OnDestroy()
{
    // The tween callbacks capture this view, so they are stopped before the base class tears it
    // down.
    _progressSequence.Reset();
    Tweens::Cancel(_counter);
    _counter = 0;
    Tweens::Cancel(GetGameObject());
    ViewWithParts::OnDestroy();
}

float LeagueProgressionView::CalcProgressScale(int rewardLevel, int trophies) const
{
    return LeagueRules::ProgressScale(
        rewardLevel, trophies, Thresholds(),
        _seasonConfigEntity != nullptr ? _seasonConfigEntity->reward_level_max : 0,
        _seasonConfigEntity != nullptr ? _seasonConfigEntity->start_trophy_threshold : 0);
}

void LeagueProgressionView::UpdateProgressbarColor(int rewardLevel, int trophies)
{
    const Color color = LeagueRules::IsBelowOwnThreshold(rewardLevel, trophies, Thresholds())
                            ? BelowThreshold
                            : AboveThreshold;
    Parts().ImgProgressBarValue->SetColor(color);
    Parts().ImgProgressBarLeftValue->SetColor(color);
}

// Appends the new step to _progressionItems, where the order of creation matters: index 0 is the
// left step, 1 the right, and 2 the temporary third that Settle removes. A copy without the view
// component is not added and gives null.
LeagueProgressionItemView* LeagueProgressionView::CreateLeagueItem(float x, float width)
{
    UiRect& container = *Parts().RectItemContainer;
    vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(
        Parts().StepTemplate->GetGameObject(), &container.GetGameObject());
    auto* step = copy->GetComponent<LeagueProgressionItemView>();
    if (step == nullptr) return nullptr;
    copy->SetActive(true);
    if (auto* rect = copy->GetComponent<UiRect>())
    {
        rect->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, width);
        rect->SetAnchoredPosition({x, 0.0f});
    }
    _progressionItems.push_back(step);
    return step;
}

void LeagueProgressionView::SetData(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies,
                                    std::shared_ptr<const GeneralConfigEntity> general,
                                    std::shared_ptr<const SeasonConfigEntity> season)
{
    // Both rows must be in place before UpdateView, since the scale and the colour are worked out
    // from them.
    _generalConfigEntity = std::move(general);
    _seasonConfigEntity = std::move(season);
    const float width = Parts().RectItemContainer->Width();
    // With a container 800 wide the steps lie at 0 and 400, each 400 wide, and the two side pieces
    // of the bar are 200 wide.
    CreateLeagueItem(0.0f, width / 2.0f);
    CreateLeagueItem(width / 2.0f, width / 2.0f);
    Parts().RectProgressBar->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, width);
    Parts().RectProgressBarLeft->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, width * 0.25f);
    Parts().RectProgressBarRight->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, width * 0.25f);
    UpdateView(rewardLevel, oldRewardLevel, trophies, oldTrophies);
}

void LeagueProgressionView::UpdateView(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies)
{
    if (_progressionItems.size() < 2) return;
    // Has to come before the new change is stored, because Snap finishes the old one from _league,
    // _oldLeague and _trophies.
    Snap();
    const LeagueProgressionViewParts& parts = Parts();
    parts.TxtTrophiesValue->SetText(Count(static_cast<float>(oldTrophies)));
    _progressionItems[0]->Init(oldRewardLevel);
    _progressionItems[1]->Init(oldRewardLevel + 1);

    float from = CalcProgressScale(oldRewardLevel, oldTrophies);
    float to = CalcProgressScale(rewardLevel, trophies);
    const float half = parts.RectItemContainer->Width() / 2.0f;
    // Moving the bar a quarter of the width shifts the origin of the fill, so both ends are
    // corrected. On a rise from league 3 to 4 with thresholds 300, 400 and 500 for leagues 3 to 5,
    // and 4 below the highest league, 390 to 410 trophies gives scales 0.7 and 0.3. They become
    // 0.45 and 0.55, so the fill grows across the change instead of falling back.
    if (const std::optional<int> third = LeagueRules::ThirdStep(oldRewardLevel, rewardLevel))
    {
        const bool left = oldRewardLevel > rewardLevel;
        if (LeagueProgressionItemView* step = CreateLeagueItem(left ? -half : 2.0f * half, half))
            step->Init(*third);
        if (left)
        {
            parts.RectProgressBar->SetAnchoredPositionX(-half / 2.0f);
            parts.RectProgressBarLeft->SetAnchoredPositionX(-half);
            from += 0.25f;
            to -= 0.25f;
        }
        else
        {
            parts.RectProgressBar->SetAnchoredPositionX(half / 2.0f);
            parts.RectProgressBarRight->SetAnchoredPositionX(half);
            from -= 0.25f;
            to += 0.25f;
        }
    }
    // The fill tween reads its start from the current scale, so the old state has to be set before
    // Animate.
    ScaleX(*parts.RectProgressValue, from);
    UpdateProgressbarColor(oldRewardLevel, oldTrophies);

    // Stored before the counter starts, as OnCount and Settle read these fields, and both may run
    // within this call.
    _league = rewardLevel;
    _oldLeague = oldRewardLevel;
    _trophies = trophies;
    const float duration = LeagueRules::CountSeconds(oldTrophies, trophies);
    const bool rises = rewardLevel > oldRewardLevel;
    if (to != from && rises) _showLevelUpOverlay = true;
    // With an unchanged count no counter runs, and OnCount is called once directly so that a rise
    // of league can still be announced.
    if (trophies != oldTrophies)
        _counter =
            Tweens::Value(&GetGameObject(), static_cast<float>(oldTrophies), static_cast<float>(trophies),
                          duration, [this](float value) { OnCount(value); })
                .SetOnComplete([this] { _counter = 0; })
                .Id();
    else
        OnCount(static_cast<float>(trophies));
    // Nothing to slide, as when SetData passes the same state as old and new: the resting layout
    // is applied at once.
    if (to == from)
    {
        Settle();
        return;
    }
    Animate(rewardLevel, oldRewardLevel, trophies, oldTrophies, to, duration);
}

void LeagueProgressionView::OnCount(float value)
{
    Parts().TxtTrophiesValue->SetText(Count(value));
    // The new league's own threshold sits at index league - 1, so a rise to league 4 is announced
    // when the count reaches thresholds[3]. League 1 is not announced.
    if (_league > 1 && _oldLeague < _league && _showLevelUpOverlay &&
        value >= static_cast<float>(LeagueRules::At(Thresholds(), _league - 1)))
    {
        // Cleared before the event is raised, so later ticks of the counter do not announce the
        // same rise again.
        _showLevelUpOverlay = false;
        OnLevelUp.Invoke(_league);
    }
}

void LeagueProgressionView::Animate(int rewardLevel, int oldRewardLevel, int trophies, int oldTrophies,
                                    float progressScale, float duration)
{
    const LeagueProgressionViewParts& parts = Parts();
    // Zero within a league, positive on a fall and negative on a rise; its sign later gives the
    // direction in which the container slides.
    const int direction = oldRewardLevel - rewardLevel;
    const float half = parts.RectItemContainer->Width() / 2.0f;
    vexa::platform::Image& indicator = *parts.ImgProgressIndicator;
    _progressSequence.Reset();
    _progressSequence = Tweens::Sequence(&GetGameObject());
    _animating = true;
    if (direction == 0)
    {
        const bool gain = trophies > oldTrophies;
        // A gain is green and a loss is red and turned half round. Both start transparent, since
        // the blink animates alpha alone.
        indicator.GetTransform().SetLocalEulerAngles({0.0f, gain ? 0.0f : 180.0f, 0.0f});
        indicator.SetColor(gain ? Color{0.0f, 1.0f, 0.0f, 0.0f} : Color{1.0f, 0.0f, 0.0f, 0.0f});
        _progressSequence.Append(Tweens::Alpha(
                                     &indicator.GetGameObject(),
                                     [&indicator] { return indicator.GetColor().a; },
                                     [&indicator](float alpha) {
                                         Color color = indicator.GetColor();
                                         color.a = alpha;
                                         indicator.SetColor(color);
                                     },
                                     1.0f, duration / 12.0f)
                                     .SetLoopPingPong(IndicatorBlinks)
                                     .SetOnComplete([&indicator] {
                                         indicator.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
                                     }));
    }
    UiRect& fill = *parts.RectProgressValue;
    const auto fillTween = Tweens::Value(
        &GetGameObject(), [&fill] { return fill.GetTransform().LocalScale().x; },
        [&fill](float x) { ScaleX(fill, x); }, progressScale, duration);
    // Within a league the blink is already in the sequence and the fill runs beside it. On a
    // change of league the sequence is still empty, so the fill is appended first and the
    // container's slide joins it.
    if (direction == 0)
        _progressSequence.Join(fillTween);
    else
        _progressSequence.Append(fillTween);
    if (direction != 0)
        _progressSequence.Join(
            Tweens::MoveAnchoredX(*parts.RectItemContainer, half * static_cast<float>(direction), duration));
    // Appended last, so the resting layout returns only after the fill and the slide have ended.
    _progressSequence.AppendCallback([this] { Settle(); });
}

void LeagueProgressionView::Settle()
{
    const LeagueProgressionViewParts& parts = Parts();
    if (_progressionItems.size() > 2)
    {
        vexa::platform::GameObject::Destroy(&_progressionItems[2]->GetGameObject());
        _progressionItems.resize(2);
    }
    // Swaps the slid layout for the same picture at its resting origin: steps renumbered, offsets
    // back to zero and the scale worked out without the quarter shift. In the rise from 3 to 4
    // above, the fill goes from 0.55 back to 0.3.
    if (_league != _oldLeague)
    {
        _progressionItems[0]->Init(_league);
        _progressionItems[1]->Init(_league + 1);
        parts.RectItemContainer->SetAnchoredPositionX(0.0f);
        parts.RectProgressBar->SetAnchoredPositionX(0.0f);
        parts.RectProgressBarLeft->SetAnchoredPositionX(0.0f);
        parts.RectProgressBarRight->SetAnchoredPositionX(0.0f);
        ScaleX(*parts.RectProgressValue, CalcProgressScale(_league, _trophies));
        // Marks the change as finished, so another Settle does not rebase the layout again.
        _oldLeague = _league;
    }
    UpdateProgressbarColor(_league, _trophies);
    _animating = false;
}

// Finishes the text first, then a level-up still due, then the layout. With nothing running it
// changes nothing on screen.
void LeagueProgressionView::Snap()
{
    if (_counter != 0)
    {
        Tweens::Cancel(_counter);
        _counter = 0;
        Parts().TxtTrophiesValue->SetText(Count(static_cast<float>(_trophies)));
    }
    // A level-up not yet announced by the counter is announced now, at its end.
    if (_showLevelUpOverlay) OnCount(static_cast<float>(_trophies));
    // OnCount leaves the flag set when the final count is below the league's threshold, and it
    // must not carry over into the next change.
    _showLevelUpOverlay = false;
    if (!_animating) return;
    // The sequence is dropped together with its closing callback, so Settle is called directly,
    // after the indicator, perhaps caught in mid-blink, has been made transparent.
    _progressSequence.Reset();
    Parts().ImgProgressIndicator->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Settle();
}

}  // namespace vexa::game::home::progression
