/*
 * Fills the quest items that carry a single reward, and their invite, onboarding and power-up
 * variants. SetData stores the slot in Item, from which the texts, icon, button state and progress
 * bar are then derived. Button clicks leave the view as events, so the mediators decide what they
 * do. The variants build on SetData or replace the virtual text methods it uses.
 */
#include "home/progression/quests/QuestListCollectSingleRewardItemView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/progression/quests/QuestRewardIcon.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::progression
{

void QuestListCollectSingleRewardItemView::Awake()
{
    // The view only passes the click on; its mediator listens to OnClick and sends the collect
    // request.
    Wire(Parts().BtnCollect->OnClick, [this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void QuestListCollectSingleRewardItemView::SetData(std::shared_ptr<QuestSlotEntity> slot,
                                                   const IAssetManager* assets)
{
    const QuestListCollectSingleRewardItemViewParts& parts = Parts();
    // Item must be set first, because GetDescription reads it further down.
    Item = std::move(slot);
    if (Item == nullptr) return;
    // The icon of an earlier call is removed first, or a refilled item would show two.
    if (_icon != nullptr) vexa::platform::GameObject::DestroyImmediate(_icon);
    _icon = nullptr;
    // A quest without a reward shows no icon and no amounts.
    if (const auto& reward = Item->v_quest_reward; reward != nullptr && reward->id != 0)
    {
        // The new icon is remembered so that the next SetData can remove it. A reward with id 0
        // counts as no reward and does not get here.
        _icon =
            QuestRewardIcon::Create(assets, reward->type, reward->sub_type, *parts.RectRewardIcon, reward);
        parts.TxtRewardAmount->SetText(std::to_string(reward->amount));
        parts.TxtQuestPoints->SetText(std::to_string(reward->points));
    }
    else
    {
        parts.TxtRewardAmount->SetText({});
        parts.TxtQuestPoints->SetText({});
    }
    parts.TxtCollectButtonLabel->SetText(Translator::GetTranslation("label_reward_collect"));
    parts.TxrRewardLabel->SetText(Translator::GetTranslation("label_reward"));

    _state = QuestRules::GetQuestItemState(*Item);
    const bool collectible = _state == EnumQuestState::Collectible;
    // GetDescription is virtual, so a subclass must have what its text needs before SetData runs.
    // For a collectible quest the text is left alone, since its panel is hidden and the button
    // shown instead.
    if (!collectible) parts.TxtDescription->SetText(GetDescription());
    parts.PnlDescription->SetActive(!collectible);
    parts.BtnCollect->SetEnabled(collectible);
    parts.BtnCollect->GetGameObject().SetActive(collectible);

    const std::int32_t amount = Item->v_quest->amount;
    // The bar fills by scaling the image along x alone; y and z stay at 1.
    parts.RectProgressBarImage->GetGameObject().GetTransform().SetLocalScale(
        {QuestRules::FillRatio(Item->counter, amount), 1.0f, 1.0f});
    // Both numbers are formatted first and enter the translated text as strings: a counter of 3
    // and an amount of 10 give it "3" and "10".
    parts.TxtProgressBar->SetText(Translator::Format(Translator::GetTranslation("label_quest_progress"),
                                                     Translator::Format("{0:n0}", Item->counter),
                                                     Translator::Format("{0:n0}", amount)));
}

std::string QuestListCollectSingleRewardItemView::GetDescription() const
{
    if (Item == nullptr) return {};
    // The translation key is built from the quest's name: a quest named "win" looks up
    // "text_quest_win" and gets the amount as its argument.
    return Translator::Format(Translator::GetTranslation("text_quest_" + Item->v_quest->name),
                              Item->v_quest->amount);
}

void QuestListInviteFriendItemView::Awake()
{
    Wire(Parts().BtnInviteFriend->OnClick, [this] { OnInviteFriend.Invoke(); });
    ViewWithParts::Awake();
}

void QuestListInviteFriendItemView::SetData(std::shared_ptr<QuestSlotEntity> slot,
                                            const IAssetManager* assets)
{
    QuestListCollectSingleRewardItemView::SetData(std::move(slot), assets);
    UpdateLocalization();
}

// Kept apart from SetData so the mediator can renew the invite label without refilling the item.
void QuestListInviteFriendItemView::UpdateLocalization()
{
    Parts().TxrInviteButtonLabel->SetText(Translator::GetTranslation("label_invite"));
}

void QuestListOnboardingItemView::ShowHint(bool visible)
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    // A repeated request leaves a running bounce undisturbed. The object's own state is checked
    // too: if the marker starts out active while _hintShown is false, ShowHint(false) still hides
    // it.
    if (visible == _hintShown && hint.GetGameObject().ActiveSelf() == visible) return;
    _hintShown = visible;
    // Ends the earlier bounce before hiding the marker or starting another, so two tweens do not
    // move it at once.
    vexa::platform::Tweens::Cancel(hint.GetGameObject());
    hint.GetGameObject().SetActive(visible);
    if (!visible) return;
    vexa::platform::Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + HintBounce, HintSeconds)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

void QuestListOnboardingItemView::OnDestroy()
{
    // The bounce loops without an end of its own, so it is cancelled before the marker goes. Hint
    // may already be null here.
    if (auto* hint = Parts().Hint.Get()) vexa::platform::Tweens::Cancel(hint->GetGameObject());
    ViewWithParts::OnDestroy();
}

std::string QuestListPlayPowerUpItemView::PowerUpText() const
{
    // An empty text stands in when no name is set, so the title and description can still be
    // formatted.
    return _powerUpName ? Translator::GetTranslation("label_power_up_" + *_powerUpName) : std::string();
}

std::string QuestListPlayPowerUpItemView::GetTitle() const
{
    if (Item == nullptr) return {};
    return Translator::Format(Translator::GetTranslation("label_quest_" + Item->v_quest->name),
                              PowerUpText());
}

std::string QuestListPlayPowerUpItemView::GetDescription() const
{
    if (Item == nullptr) return {};
    // The amount is the first argument and the power-up the second, unlike the title, where the
    // power-up is the only one.
    return Translator::Format(Translator::GetTranslation("text_quest_" + Item->v_quest->name),
                              Item->v_quest->amount, PowerUpText());
}

}  // namespace vexa::game::home::progression
