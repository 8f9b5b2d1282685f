/*
 * Fills one entry of the league road and moves its bars as the player's trophies change. The
 * longer SetData stores the league, writes the fixed contents through the shorter one and then
 * draws the bars through UpdateData. UpdateData either draws at once or runs a tween, and both
 * ways end in ApplyFill, which leaves the arithmetic to LeagueRules. The stored league and the
 * playing flag are shared between these calls, so the longer SetData has to come before an
 * UpdateData from outside.
 */
#include "home/progression/LeagueProgressionItem.h"

#include "framework/localisation/Translator.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::home::progression
{
namespace
{
void ScaleX(vexa::platform::Image& image, float x) { image.GetTransform().SetLocalScale({x, 1.0f, 1.0f}); }
// The result can be null for a slot without an image, so both callers check it.
vexa::platform::Image* SlotIcon(vexa::platform::GameObject& slot)
{
    return slot.GetComponentInChildren<vexa::platform::Image>(true);
}
}  // namespace

// Both bars stay hidden until ApplyFill has real values. An entry filled only through the shorter
// SetData therefore shows no bar.
void LeagueProgressionItem::Awake()
{
    Parts().ImgProgressFill->GetGameObject().SetActive(false);
    Parts().ImgRegressionFill->GetGameObject().SetActive(false);
    ViewWithParts::Awake();
}

void LeagueProgressionItem::OnDestroy()
{
    // The tween's callbacks capture this object and write to its parts, so it must be stopped
    // before they go away.
    vexa::platform::Tweens::Cancel(_updateTweenId);
    _updateTweenId = 0;
    ViewWithParts::OnDestroy();
}

// Slots switched off by SetData are left out, so the result follows the last set of cards. The
// pointers still belong to the slots and must not outlive them.
std::vector<vexa::platform::Image*> LeagueProgressionItem::ShownIcons() const
{
    std::vector<vexa::platform::Image*> icons;
    const vexa::platform::GameObject& slots = *Parts().PowerUpImages;
    for (std::size_t index = 0; index < slots.ChildCount(); ++index)
        if (vexa::platform::GameObject* slot = slots.GetChild(index); slot->ActiveSelf())
            if (auto* icon = SlotIcon(*slot)) icons.push_back(icon);
    return icons;
}

void LeagueProgressionItem::SetData(
    const std::optional<vexa::platform::Sprite>& trackIcon, int rewardLevel, std::int32_t trophies,
    const std::vector<std::optional<vexa::platform::Sprite>>& unlockedPowerUpSprites)
{
    const LeagueProgressionItemParts& parts = Parts();
    if (!trackIcon)
    {
        parts.ImgLeague->GetGameObject().SetActive(false);
        if (auto* name = parts.TxtLeague->GetGameObject().GetComponent<vexa::platform::RectTransform>())
            name->SetAnchoredPositionX(NamePositionWithoutIcon);
    }
    else
    {
        parts.ImgLeague->SetSprite(trackIcon);
        parts.ImgLeague->SetNativeSize();
    }
    parts.TxtLeague->SetText(rewardLevel == 0
                                 ? Translator::GetTranslation("label_training")
                                 : Translator::GetTranslation("label_league_" + std::to_string(rewardLevel)));
    parts.TxtTrophies->SetText(std::to_string(trophies));
    vexa::platform::GameObject& slots = *parts.PowerUpImages;
    for (std::size_t index = 0; index < slots.ChildCount(); ++index)
    {
        vexa::platform::GameObject* slot = slots.GetChild(index);
        // With four slots and two sprites, slots 0 and 1 are shown and 2 and 3 are switched off,
        // which also clears cards left from an earlier call. Sprites beyond the last slot are not
        // shown.
        const bool shown = index < unlockedPowerUpSprites.size();
        slot->SetActive(shown);
        if (shown)
            if (auto* icon = SlotIcon(*slot)) icon->SetSprite(unlockedPowerUpSprites[index]);
    }
}

void LeagueProgressionItem::SetData(
    const std::optional<vexa::platform::Sprite>& trackIcon, int rewardLevel,
    const std::vector<std::int32_t>& trophyRewardLevels, int playerRewardLevel, std::int32_t playerTrophies,
    const std::vector<std::optional<vexa::platform::Sprite>>& unlockedPowerUpSprites)
{
    // This must be stored before UpdateData runs, because ApplyFill reads the league from the
    // field and not from a parameter.
    _rewardLevel = rewardLevel;
    // Thresholds start at league 1, so league 3 reads index 2. Training, league 0, asks for index
    // -1 and relies on LeagueRules::At to deal with it.
    SetData(trackIcon, rewardLevel, LeagueRules::At(trophyRewardLevels, rewardLevel - 1),
            unlockedPowerUpSprites);
    UpdateData(playerRewardLevel, playerTrophies, playerTrophies, trophyRewardLevels);
}

void LeagueProgressionItem::UpdateData(int playerRewardLevel, std::int32_t oldTrophies,
                                       std::int32_t playerTrophies,
                                       const std::vector<std::int32_t>& trophyRewardLevels)
{
    // A call made while the bar is moving is dropped, not queued; the running tween goes on to the
    // target it was started with.
    if (_trophyAnimationPlaying) return;
    if (oldTrophies == playerTrophies)
    {
        ApplyFill(playerRewardLevel, playerTrophies, static_cast<float>(playerTrophies), trophyRewardLevels);
        return;
    }
    _trophyAnimationPlaying = true;
    // Going from 100 to 160 trophies, the value moves between the two while playerTrophies stays
    // at 160 throughout. The thresholds are captured by copy, since the caller's list may be gone
    // before the tween ends.
    _updateTweenId = vexa::platform::Tweens::Value(
                         &GetGameObject(), static_cast<float>(oldTrophies),
                         static_cast<float>(playerTrophies), FillSeconds,
                         [this, playerRewardLevel, playerTrophies, trophyRewardLevels](float value) {
                             ApplyFill(playerRewardLevel, playerTrophies, value, trophyRewardLevels);
                         })
                         .SetOnComplete([this] {
                             _trophyAnimationPlaying = false;
                             _updateTweenId = 0;
                         })
                         .Id();
}

void LeagueProgressionItem::ApplyFill(int playerRewardLevel, std::int32_t playerTrophies, float value,
                                      const std::vector<std::int32_t>& trophyRewardLevels)
{
    const LeagueRules::RoadFill fill =
        LeagueRules::RoadFillOf(_rewardLevel, playerRewardLevel, playerTrophies, value, trophyRewardLevels);
    const LeagueProgressionItemParts& parts = Parts();
    parts.ImgProgressFill->GetGameObject().SetActive(true);
    ScaleX(*parts.ImgProgressFill, fill.Progress);
    // The regression bar is set on every step, so it disappears again as soon as the moving value
    // no longer calls for it.
    parts.ImgRegressionFill->GetGameObject().SetActive(fill.Regression);
    if (fill.Regression) ScaleX(*parts.ImgRegressionFill, fill.RegressionScale);
}

}  // namespace vexa::game::home::progression
