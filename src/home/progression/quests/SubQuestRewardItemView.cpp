/*
 * Draws a sub-quest tile and moves it from countdown to collect button as time passes. SetData
 * stores the sub-quest, builds its reward icon, then calls CheckState before UpdateView, because
 * the view is drawn from the stored state. While the state is Unlocked, Update rewrites the
 * countdown each frame and redraws the tile when the state changes.
 */
#include "home/progression/quests/SubQuestRewardItemView.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/Translator.h"
#include "home/progression/quests/QuestRewardIcon.h"

#include <string>

namespace vexa::game::home::progression
{

void SubQuestRewardItemView::Awake()
{
    Wire(Parts().Button->OnClick, [this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void SubQuestRewardItemView::SetData(std::shared_ptr<SubQuestEntity> subQuest, const IAssetManager* assets)
{
    const SubQuestRewardItemViewParts& parts = Parts();
    _subQuest = std::move(subQuest);
    // A tile can be filled more than once, so the former icon goes first; otherwise icons would
    // pile up in RectItemIcon.
    if (_icon != nullptr) vexa::platform::GameObject::DestroyImmediate(_icon);
    _icon = nullptr;
    const auto& reward = _subQuest != nullptr ? _subQuest->v_quest_reward : nullptr;
    // A sub-quest without a reward shows none.
    if (reward != nullptr && reward->id != 0)
    {
        _icon = QuestRewardIcon::Create(assets, reward->type, reward->sub_type, *parts.RectItemIcon, reward);
        // A reward with amount 50 and points 10 shows "50" and "+10".
        parts.TxtAmount->SetText(std::to_string(reward->amount));
        parts.TxtQuestPoints->SetText("+" + std::to_string(reward->points));
    }
    else
    {
        parts.TxtAmount->SetText({});
        parts.TxtQuestPoints->SetText({});
    }
    CheckState();
    UpdateView();
}

void SubQuestRewardItemView::CheckState()
{
    if (_subQuest != nullptr) _state = QuestRules::GetSubQuestState(*_subQuest, SystemClock::UtcNow());
}

// Collected shows the button background and the collected mark with a button that can't be
// pressed; Collectible shows the collect label on a pressable button. Unlocked shows the timer and
// runs the animation, and any other state shows the plain tile without a timer.
void SubQuestRewardItemView::UpdateView()
{
    const SubQuestRewardItemViewParts& parts = Parts();
    parts.ImageCollected->SetEnabled(false);
    const bool collected = _state == EnumQuestState::Collected;
    const bool collectible = _state == EnumQuestState::Collectible;
    const bool unlocked = _state == EnumQuestState::Unlocked;
    parts.ContQuestPoints->SetActive(!collected);
    parts.TxtTimer->SetEnabled(collectible || unlocked);
    if (collectible) parts.TxtTimer->SetText(Translator::GetTranslation("label_reward_collect"));
    parts.ItemBackround->SetEnabled(!collected && !collectible);
    parts.ButtonBackround->SetEnabled(collected || collectible);
    parts.Button->SetEnabled(collected || collectible);
    parts.Button->SetInteractable(collectible);
    parts.ImageCollected->SetEnabled(collected);
    if (unlocked)
        PlayAnimation();
    else
        StopAnimation();
}

// Stopping the animation may leave its white fill and line showing, so both are hidden as well.
void SubQuestRewardItemView::StopAnimation()
{
    const SubQuestRewardItemViewParts& parts = Parts();
    parts.WhiteFill->SetActive(false);
    parts.WhiteLine->SetActive(false);
    parts.UnlockingAnimation->Stop();
}

void SubQuestRewardItemView::PlayAnimation() { Parts().UnlockingAnimation->Play(); }

void SubQuestRewardItemView::Update()
{
    ViewWithParts::Update();
    // Only Unlocked depends on the clock here; in other states the tile waits for a new SetData.
    if (_state != EnumQuestState::Unlocked || _subQuest == nullptr) return;
    const DateTime now = SystemClock::UtcNow();
    Parts().TxtTimer->SetText(QuestRules::Countdown(_subQuest->FulfilledStamp - now));
    const EnumQuestState previous = _state;
    // The check comes after the countdown text is written, so when the state turns Collectible,
    // UpdateView replaces that text with the collect label in the same frame.
    CheckState();
    if (_state != previous || _forceUpdate)
    {
        UpdateView();
        _forceUpdate = false;
    }
}

void SubQuestRewardItemView::OnDisable()
{
    // Makes the next Update of an unlocked tile redraw it even if its state is the same, which
    // starts the unlocking animation again.
    _forceUpdate = true;
    ViewWithParts::OnDisable();
}

void QuestRewardLoginBonusItemView::Init(int day, std::shared_ptr<SubQuestEntity> subQuest)
{
    SubQuestRewardItemView::Init(std::move(subQuest));
    Parts().TxtDay->SetText(Translator::Format(Translator::GetTranslation("label_daily_reward_day"), day));
}

}  // namespace vexa::game::home::progression
