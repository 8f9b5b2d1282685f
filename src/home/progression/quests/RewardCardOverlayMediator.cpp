/*
 * Connects the reward overlay to the data it was opened with and holds back UI animations while it
 * is registered. OnRegister takes the block, fetches the reward row, looks up the player's
 * matching card and fills the view; OnRemove gives the block back.
 */
#include "home/progression/quests/RewardCardOverlayMediator.h"

#include "data/rows/CardRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>
#include <memory>

namespace vexa::game::home::progression
{

void RewardCardOverlayMediator::OnRegister()
{
    RewardCardOverlay* view = View.Get();
    if (view == nullptr) return;
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        // Remembers that this mediator took a block, so OnRemove releases only what was taken
        // here.
        _blocked = true;
    }
    Listen(view->OnClose, WhileAlive(this, [this] { OnClose(); }));
    std::shared_ptr<ResultRewardCardEntity> reward;
    if (OverlayManager)
    {
        const std::any data = OverlayManager->RetrieveDataForId(Scenes::RewardCardOverlay);
        // any_cast matches the exact type only, so the data must be boxed as an EntityPtr, as
        // RewardCardOverlayRequest passes it. Other data leaves the reward null.
        if (const auto* row = std::any_cast<EntityPtr>(&data))
            reward = std::dynamic_pointer_cast<ResultRewardCardEntity>(*row);
    }
    std::shared_ptr<CollectionCardEntity> card;
    if (reward != nullptr) card = RowOf<CollectionCardEntity>(AccountModel, reward->card.collection_card_id);
    if (card == nullptr) NLog::LogWarning("The reward card overlay has no card of the player to show");
    // The view is filled even without a reward or card, so the player still gets an overlay to tap
    // away.
    view->SetData(reward.get(), card.get(), AssetManager.Get());
}

void RewardCardOverlayMediator::OnRemove()
{
    if (_blocked && UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
    _blocked = false;
    ScreenMediator::OnRemove();
}

void RewardCardOverlayMediator::OnClose()
{
    // A second tap while the overlay goes would close the next one.
    if (_closing) return;
    // Set before Close, so a tap arriving during that call is already ignored.
    _closing = true;
    if (OverlayManager) OverlayManager->Close(ModalResult{});
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<RewardCardOverlayMediator, RewardCardOverlay>();
}
