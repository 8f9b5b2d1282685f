/*
 * Serves both kinds of sub-quest tile with one template. OnRegister links the tile's click to the
 * collect signal, and OnViewInitialized passes the tile's own Item and the asset manager to
 * SetData. The mediator keeps no copy of the sub-quest.
 */
#pragma once

#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/progression/quests/SubQuestRewardItemView.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Fills a sub-quest tile; its collect button asks for the sub-quest's reward.
template <typename TView>
class SubQuestRewardItemViewMediator : public ItemMediator<TView, std::shared_ptr<SubQuestEntity>>
{
public:
    vexa::platform::Inject<shell::CollectSubQuestRewardSignal> CollectSubQuestReward{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnRegister() override
    {
        // The base class depends on TView, so its members need this-> or a qualified name to be
        // found.
        ItemMediator<TView, std::shared_ptr<SubQuestEntity>>::OnRegister();
        if (TView* view = this->View.Get()) this->Listen(view->OnClick, [this] { OnClicked(); });
    }

    void OnViewInitialized() override
    {
        if (TView* view = this->View.Get()) view->SetData(view->Item, AssetManager.Get());
    }

private:
    void OnClicked()
    {
        TView* view = this->View.Get();
        // The item is read at the time of the click, so the id sent belongs to the sub-quest the
        // tile holds then. A tile without one sends nothing.
        if (view == nullptr || view->Item == nullptr || !CollectSubQuestReward) return;
        CollectSubQuestReward->Dispatch(view->Item->id);
    }
};

using QuestRewardDailyGiftsItemViewMediator = SubQuestRewardItemViewMediator<QuestRewardDailyGiftsItemView>;
using QuestRewardLoginBonusItemViewMediator = SubQuestRewardItemViewMediator<QuestRewardLoginBonusItemView>;

}  // namespace vexa::game::home::progression
