/*
 * Connects the card info dialog to the account data, the equip signal and the tutorial. OnRegister
 * takes the card from the modal data, lets the view settle its lock state, fills it and then
 * subscribes to the buttons. Equip is handled here, while the upgrade press goes to the inherited
 * OnUpgrade, with LevelUpPaid supplying the dispatch.
 */
#include "home/garage/CollectionCardInfoMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "home/garage/LevelUpDecision.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{

void CollectionCardInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    CollectionCardInfoDialog* view = View.Get();
    const auto* info = ModalVo ? std::any_cast<CollectionCardItemInfoVo>(&ModalVo->Data) : nullptr;
    // Leaves before anything is subscribed, so without a card the dialog's buttons have no effect.
    if (view == nullptr || info == nullptr || info->CollectionCardEntity == nullptr) return;
    // Held as a member because the button handlers run long after this method returns.
    _collectionCard = info->CollectionCardEntity;
    const CollectionCardEntity& card = *_collectionCard;
    const vexa::platform::GameObject* tileTemplate = CardAssets::TileTemplate(AssetManager.Get(), card);
    // Lasts only while compensation is active; otherwise SetData() shows the cost again for a card
    // short of copies.
    if (card.amount < card.v_card_upgrade_amount) view->ToggleUpgradeCost(false);
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // Has to precede SetData(), which reads the compensation flag stored here. A missing
    // progression row counts as reward level 0.
    view->CheckIfLocked(card, progression ? progression->reward_level : 0, config.get());
    view->SetData(_collectionCard, tileTemplate,
                  CardAssets::Sprite(AssetManager.Get(), &card, AssetSize::L, true), info->IsInDeck,
                  card.IsFound());
    Listen(view->OnEquip, WhileAlive(this, [this] { OnEquip(); }));
    Listen(view->OnUpgrade, WhileAlive(this, [this] { OnUpgrade(); }));
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    // The hint needs both the tutorial step in the player's progress and a card that can be
    // upgraded now, so it never points at an upgrade that is not possible.
    if (tutorial && shell::HasStep(tutorial->progress, TutorialSteps::Upgrade) && card.CanBeUpgraded())
    {
        view->ShowHint();
        if (OverlayManager)
            OverlayManager->Show(Scenes::TutorialHomeStepUpgradesOverlay, ContextView.Get(), false, {},
                                 nullptr);
    }
}

void CollectionCardInfoMediator::OnEquip()
{
    if (!_collectionCard) return;
    if (EquipCardSignal) EquipCardSignal->Dispatch(_collectionCard->id);
    Close({}, false);
}

// Sends the two flags the opposite way round from the antimatter purchase in the buy-level-up
// mediator, so keep their order.
void CollectionCardInfoMediator::LevelUpPaid(std::uint32_t id)
{
    if (LevelUpCardSignal) LevelUpCardSignal->Dispatch(shell::LevelUpCardVo{id, true, false});
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CollectionCardInfoMediator, CollectionCardInfoDialog>();
}
