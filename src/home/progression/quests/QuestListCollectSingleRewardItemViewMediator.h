/*
 * Holds the shared flow for single-reward quest items as a template over the view type. When the
 * item learns its quest, OnViewInitialized calls BeforeSetData, the view's SetData and
 * AfterSetData in that order; a click on collect travels from the view's OnClick to
 * CollectQuestRewardSignal. The variants hook into the steps around SetData or extend OnRegister,
 * and leave the order itself to the base.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/progression/quests/QuestListCollectSingleRewardItemView.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Fills a single-reward quest item; its collect button asks for the quest's reward.
template <typename TView>
class QuestListCollectSingleRewardItemViewMediator
    : public ItemMediator<TView, std::shared_ptr<QuestSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::CollectQuestRewardSignal> CollectQuestRewardSignal{this};

    void OnRegister() override
    {
        ItemMediator<TView, std::shared_ptr<QuestSlotEntity>>::OnRegister();
        if (TView* view = this->View.Get()) this->Listen(view->OnClick, [this] { OnCollect(); });
    }

    // An item without a quest is skipped entirely, so both hooks may count on view.Item being set.
    void OnViewInitialized() override
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr) return;
        BeforeSetData(*view);
        view->SetData(view->Item, AssetManager.Get());
        AfterSetData(*view);
    }

protected:
    // Runs before the texts are built: the place for data that SetData will read.
    virtual void BeforeSetData(TView&) {}
    // Runs once the item is filled: the place for state laid on top of it.
    virtual void AfterSetData(TView&) {}

private:
    // Reads the quest at the moment of the click, so a refilled item collects its current quest.
    // The id and name become the payloads of CollectQuestRewardCommand.
    void OnCollect()
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr || !CollectQuestRewardSignal) return;
        CollectQuestRewardSignal->Dispatch(view->Item->id, view->Item->v_quest->name);
    }
};

using QuestListDefaultItemViewMediator =
    QuestListCollectSingleRewardItemViewMediator<QuestListDefaultItemView>;

// The invite button sends an invitation.
class QuestListInviteFriendItemViewMediator
    : public QuestListCollectSingleRewardItemViewMediator<QuestListInviteFriendItemView>
{
public:
    vexa::platform::Inject<shell::SendAppInviteSignal> SendAppInviteSignal{this};

    // Extends the base registration, which still connects the collect button.
    void OnRegister() override;
    void UpdateLocalization() override;
};

// The marker shows while the tutorial holds one of the quest onboarding steps after the first race.
class QuestListOnboardingItemViewMediator
    : public QuestListCollectSingleRewardItemViewMediator<QuestListOnboardingItemView>
{
public:
    // A mask of five bits, tested as a group: progress 65536 matches, while 131072 alone does not,
    // as that bit is left out.
    static constexpr std::int32_t HintSteps = 32768 | 65536 | 262144 | 524288 | 1048576;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<::vexa::game::TutorialNotificationSignal> TutorialNotificationSignal{this};

    void OnRegister() override;

protected:
    void AfterSetData(QuestListOnboardingItemView& view) override;

private:
    // Shared by the tutorial signal and AfterSetData.
    void UpdateHint();
};

// The quest names its power-up by the player's card of the quest's card id.
class QuestListPlayPowerUpItemViewMediator
    : public QuestListCollectSingleRewardItemViewMediator<QuestListPlayPowerUpItemView>
{
public:
    // Searched for the player's card whose id equals the quest's value.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

protected:
    void BeforeSetData(QuestListPlayPowerUpItemView& view) override;
};

}  // namespace vexa::game::home::progression
