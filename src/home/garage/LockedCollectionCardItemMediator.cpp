/*
 * Feeds the reward level from the account's progression row to the tile and turns the tile's
 * OnShowInfo into a dialog. The level is pushed on registration and again whenever the tile
 * receives a card.
 */
#include "home/garage/LockedCollectionCardItemMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void LockedCollectionCardItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    LockedCollectionCardItem* view = View.Get();
    if (view == nullptr) return;
    // Covers a tile that already got its card: its OnViewInitialized was raised before the
    // listener below existed.
    ApplyRewardLevel();
    Listen(view->OnShowInfo, WhileAlive(this, [this] { ShowInfo(); }));
    Listen(view->OnViewInitialized, [this] { ApplyRewardLevel(); });
}

void LockedCollectionCardItemMediator::ApplyRewardLevel()
{
    LockedCollectionCardItem* view = View.Get();
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    // An account without a progression row counts as reward level 0.
    if (view != nullptr) view->SetCurrentRewardLevel(progression ? progression->reward_level : 0);
}

void LockedCollectionCardItemMediator::ShowInfo()
{
    LockedCollectionCardItem* view = View.Get();
    if (view == nullptr || !ModalVo || !DialogManager || !view->CollectionCard) return;
    // The dialog gets the card and the deck flag that the tile holds at the time of the request.
    ModalVo->Data = CollectionCardItemInfoVo(view->CollectionCard, view->IsInDeck);
    DialogManager->Show({.SceneId = ModalVo->SceneId, .ContextView = ModalVo->ContextView.Get()});
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<LockedCollectionCardItemMediator, LockedCollectionCardItem>();
}
