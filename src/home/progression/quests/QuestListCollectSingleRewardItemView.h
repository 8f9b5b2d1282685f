#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/BouncyButton.h"
#include "home/progression/quests/QuestListItemView.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::progression
{

// What a single-reward quest item's builder hands over.
struct QuestListCollectSingleRewardItemViewParts
{
    ViewPart<vexa::platform::GameObject> PnlDescription;
    ViewPart<vexa::platform::Text> TxrRewardLabel;
    ViewPart<vexa::platform::Text> TxtDescription;
    ViewPart<vexa::platform::Text> TxtCollectButtonLabel;
    ViewPart<BouncyButton> BtnCollect;
    ViewPart<vexa::platform::RectTransform> RectContainerProgressBar;
    ViewPart<vexa::platform::RectTransform> RectProgressBarImage;
    ViewPart<vexa::platform::Text> TxtProgressBar;
    ViewPart<vexa::platform::GameObject> RectRewardIcon;
    ViewPart<vexa::platform::Text> TxtRewardAmount;
    ViewPart<vexa::platform::Text> TxtQuestPoints;
};

// A quest with one reward: its progress bar, reward and points, and a description until it can be
// collected, then the collect button.
class QuestListCollectSingleRewardItemView
    : public ViewWithParts<QuestListItemView, QuestListCollectSingleRewardItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    virtual void SetData(std::shared_ptr<QuestSlotEntity> slot, const IAssetManager* assets);
    virtual std::string GetDescription() const;

    EnumQuestState State() const { return _state; }

protected:
    void Awake() override;

private:
    vexa::platform::GameObject* _icon = nullptr;
    EnumQuestState _state = EnumQuestState::Unlocked;
};

// The plain quest item.
class QuestListDefaultItemView : public QuestListCollectSingleRewardItemView
{
public:
    using QuestListCollectSingleRewardItemView::QuestListCollectSingleRewardItemView;
};

// What the invite-friend item adds.
struct QuestListInviteFriendItemViewParts
{
    ViewPart<vexa::platform::Button> BtnInviteFriend;
    ViewPart<vexa::platform::Text> TxrInviteButtonLabel;
};

// A quest to invite a friend, with its invite button.
class QuestListInviteFriendItemView
    : public ViewWithParts<QuestListCollectSingleRewardItemView, QuestListInviteFriendItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnInviteFriend;

    void SetData(std::shared_ptr<QuestSlotEntity> slot, const IAssetManager* assets) override;
    void UpdateLocalization();

protected:
    void Awake() override;
};

// What the onboarding item adds.
struct QuestListOnboardingItemViewParts
{
    ViewPart<vexa::platform::RectTransform> Hint;
};

// An onboarding quest, with a pointing marker while the tutorial asks for it.
class QuestListOnboardingItemView
    : public ViewWithParts<QuestListCollectSingleRewardItemView, QuestListOnboardingItemViewParts>
{
public:
    static constexpr float HintBounce = 24.0f;
    static constexpr float HintSeconds = 1.0f;

    using ViewWithParts::ViewWithParts;

    void ShowHint(bool visible);

protected:
    void OnDestroy() override;

private:
    bool _hintShown = false;
};

// A quest to play one power-up, named in its texts. Without the card the texts name no power-up.
class QuestListPlayPowerUpItemView : public QuestListCollectSingleRewardItemView
{
public:
    using QuestListCollectSingleRewardItemView::QuestListCollectSingleRewardItemView;

    // The power-up the quest's card holds, or none.
    void SetPowerUp(std::optional<std::string> powerUpName) { _powerUpName = std::move(powerUpName); }

    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    std::string PowerUpText() const;

    std::optional<std::string> _powerUpName;
};

}  // namespace vexa::game::home::progression
