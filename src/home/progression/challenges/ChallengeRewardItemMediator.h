/*
 * Attaches the tap handler of a step reward at registration and fills the item at initialization.
 * Filling goes through a virtual SetData, so the card mediator can supply a sprite while the rest
 * of the flow stays shared.
 */
#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/progression/challenges/ChallengeRewardItem.h"
#include "home/progression/challenges/RunningChallenge.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <optional>

namespace vexa::game::home::progression
{

// Fills a step reward; a tap asks for it once the newest row of its run has reached its step.
template <typename TView>
class ChallengeRewardItemMediator : public ItemMediator<TView, std::shared_ptr<ChallengeRewardSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::CollectChallengeRewardSignal> CollectChallengeRewardSignal{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    // Shared with the active challenge's mediator, which puts each accepted slot row into it; a
    // tap here is therefore judged by wins newer than the stored row may show.
    vexa::platform::Inject<RunningChallenge> Running{this};

    void OnRegister() override
    {
        ItemMediator<TView, std::shared_ptr<ChallengeRewardSlotEntity>>::OnRegister();
        if (TView* view = this->View.Get()) this->Listen(view->OnClick, [this] { OnClicked(); });
    }

    void OnViewInitialized() override
    {
        TView* view = this->View.Get();
        // Both the view and its item are checked here, so SetData overrides can take references.
        if (view != nullptr && view->Item != nullptr) SetData(*view, *view->Item);
    }

protected:
    // The default passes no sprite, which leaves the template's icon in place; currency rewards
    // use it as it stands.
    virtual void SetData(TView& view, const ChallengeRewardSlotEntity& entry)
    {
        view.SetData(entry, std::nullopt);
    }

private:
    void OnClicked();
};

// A card reward shows the player's card of the reward's card id.
class ChallengeRewardItemCardMediator : public ChallengeRewardItemMediator<ChallengeRewardItemCard>
{
protected:
    void SetData(ChallengeRewardItemCard& view, const ChallengeRewardSlotEntity& entry) override;
};

using ChallengeRewardItemCurrencyMediator = ChallengeRewardItemMediator<ChallengeRewardItemCurrency>;

}  // namespace vexa::game::home::progression
