/*
 * Shows one achievement slot: its texts, the pictures of its three levels and either the finished
 * group, the collect group or the progress slider. Awake has to run before SetData, because it
 * saves the level pictures that SetData then swaps for the done picture. SetData and ProgressOf
 * both read the current level's rewards and target through FiguresOf, so they agree on what a
 * level means.
 */
#include "home/team/inbox/AchievementSlotItem.h"

#include "data/rows/AccountRows.h"
#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"

#include <string>

namespace vexa::game::home::team
{
namespace
{
// Hides a group through its alpha and leaves the object active. Interaction and raycasts are
// switched along with it, since a group that is merely transparent would still take taps.
void ShowSlotGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

struct LevelFigures
{
    std::int32_t Xp;
    std::int32_t Antimatter;
    std::int32_t Amount;
};

// Slot levels count from 0 but the achievement's columns from 1, so level 1 reads reward_xp_2,
// reward_hard_2 and amount_2. A level outside 0 to 2 gives no figures, and the callers have to
// handle that.
std::optional<LevelFigures> FiguresOf(const AchievementEntity& achievement, std::int32_t level)
{
    switch (level)
    {
        case 0: return LevelFigures{achievement.reward_xp_1, achievement.reward_hard_1, achievement.amount_1};
        case 1: return LevelFigures{achievement.reward_xp_2, achievement.reward_hard_2, achievement.amount_2};
        case 2: return LevelFigures{achievement.reward_xp_3, achievement.reward_hard_3, achievement.amount_3};
        default: return std::nullopt;
    }
}
}  // namespace

void AchievementSlotItem::Awake()
{
    if (HasParts())
    {
        const AchievementSlotItemParts& parts = Parts();
        parts.TxtCollect->SetText(Translator::GetTranslation().label_accept);
        parts.CompleteImage->GetGameObject().SetActive(false);
        // Kept because SetData overwrites these images; without the copies a level that is not
        // done could not get its own picture back.
        _levelSprites = {parts.Lvl1Image->GetSprite(), parts.Lvl2Image->GetSprite(),
                         parts.Lvl3Image->GetSprite()};
    }
    ViewWithParts::Awake();
}

float AchievementSlotItem::ProgressOf(const AchievementSlotEntity& slot)
{
    if (slot.v_achievement == nullptr) return 0.0f;
    const std::optional<LevelFigures> figures = FiguresOf(*slot.v_achievement, slot.level);
    // Also keeps the division below from a zero target.
    if (!figures || figures->Amount <= 0) return 0.0f;
    // Both sides are cast so that the fraction survives: a counter of 3 with a target of 12 gives
    // 0.25. The result is not capped at 1.
    return static_cast<float>(slot.counter) / static_cast<float>(figures->Amount);
}

void AchievementSlotItem::SetData(std::shared_ptr<AchievementSlotEntity> slot)
{
    _slotEntity = std::move(slot);
    if (_slotEntity == nullptr) return;
    const AchievementSlotItemParts& parts = Parts();
    const AchievementSlotEntity& entry = *_slotEntity;
    // A slot without an achievement works on a default one, so the lines below need no null
    // checks.
    const AchievementEntity achievement =
        entry.v_achievement != nullptr ? *entry.v_achievement : AchievementEntity{};
    parts.TxtName->SetText(TeamTextRules::NamedText("label_achievement_", achievement.name));
    const std::string description = TeamTextRules::NamedText("text_achievement_", achievement.name);
    const std::array<vexa::platform::Image*, 3> levels{parts.Lvl1Image.Get(), parts.Lvl2Image.Get(),
                                                       parts.Lvl3Image.Get()};
    // Gives the first `done` levels the done picture and the others their own: with 2, the third
    // level keeps its saved picture.
    const auto showDone = [&](std::size_t done) {
        for (std::size_t index = 0; index < levels.size(); ++index)
            levels[index]->SetSprite(index < done ? parts.CompleteImage->GetSprite() : _levelSprites[index]);
    };
    if (entry.completed)
    {
        // A completed achievement describes its third and last target, whatever level the slot
        // holds.
        parts.TxtDescription->SetText(Translator::Format(description, achievement.amount_3));
        ShowSlotGroup(*parts.Finished, true);
        ShowSlotGroup(*parts.NotFinished, false);
        showDone(levels.size());
        return;
    }
    parts.TxtAlreadyDone->SetText(std::to_string(entry.counter));
    const std::optional<LevelFigures> figures = FiguresOf(achievement, entry.level);
    if (!figures)
    {
        parts.SliderProgress->SetFillAmount(0.0f);
        return;
    }
    parts.TxtXpReward->SetText(std::to_string(figures->Xp));
    parts.TxtAntimatterReward->SetText(std::to_string(figures->Antimatter));
    parts.TxtMaximum->SetText("/ " + std::to_string(figures->Amount));
    parts.TxtDescription->SetText(Translator::Format(description, figures->Amount));
    // The level doubles as the number of levels done: at level 1 one picture is marked. FiguresOf
    // has already ruled out negative levels, so the cast cannot wrap.
    showDone(static_cast<std::size_t>(entry.level));
    // Exactly one of the two groups is visible: the collect button for a fulfilled level, the
    // slider otherwise.
    ShowSlotGroup(*parts.CollectGroup, entry.fulfilled);
    ShowSlotGroup(*parts.SliderGroup, !entry.fulfilled);
    parts.SliderProgress->SetFillAmount(ProgressOf(entry));
}

}  // namespace vexa::game::home::team
