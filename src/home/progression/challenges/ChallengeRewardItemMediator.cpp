/*
 * Handles the tap on a step reward and finds the picture for card rewards. A tap looks up the
 * reward's run, checks that the step is reached and only then dispatches the reward's id. Nothing
 * is marked as collected here.
 */
#include "home/progression/challenges/ChallengeRewardItemMediator.h"

#include "data/rows/CardRows.h"
#include "data/stores/ModelUtils.h"
#include "framework/views/StoreRows.h"
#include "home/progression/CardRewardIcons.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

template <typename TView>
void ChallengeRewardItemMediator<TView>::OnClicked()
{
    TView* view = this->View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const ChallengeRewardSlotEntity& entry = *view->Item;
    // The newest row heard of the run, else the stored one.
    std::shared_ptr<ChallengeSlotEntity> run = Running ? Running->Of(entry.challenge_slot_id) : nullptr;
    // Running may hold no row for this slot id, so the account's stored row decides instead; if
    // that is missing too, the check below refuses.
    if (run == nullptr) run = RowOf<ChallengeSlotEntity>(AccountModel, entry.challenge_slot_id);
    // A reward for 3 wins is refused at 2 wins and requested from 3 on.
    if (!ChallengeRules::CanCollectStep(entry, run.get()) || !CollectChallengeRewardSignal) return;
    CollectChallengeRewardSignal->Dispatch(entry.id);
}

// OnClicked is defined in this .cpp, so each view type used with the template must be instantiated
// here.
template class ChallengeRewardItemMediator<ChallengeRewardItemCard>;
template class ChallengeRewardItemMediator<ChallengeRewardItemCurrency>;

void ChallengeRewardItemCardMediator::SetData(ChallengeRewardItemCard& view,
                                              const ChallengeRewardSlotEntity& entry)
{
    std::optional<vexa::platform::Sprite> sprite;
    // A card id of 0 skips the lookup. Whichever step fails, the sprite stays empty and the view
    // is still given its amount and tint.
    if (entry.v_reward->f_id != 0 && AccountModel && AssetManager)
        if (const auto card =
                ModelUtils::GetCollectionCardEntityByCardId(*AccountModel, entry.v_reward->f_id))
            sprite = AssetManager->GetCardSprite(CardRewardIcons::KeyOf(*card), AssetSize::L, true);
    view.SetData(entry, sprite);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<ChallengeRewardItemCardMediator, ChallengeRewardItemCard>();
    declare.Mediates<ChallengeRewardItemCurrencyMediator, ChallengeRewardItemCurrency>();
}
