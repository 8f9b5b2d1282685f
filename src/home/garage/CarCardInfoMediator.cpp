/*
 * Fills the card dialog on registration: the card comes from the modal descriptor, the first
 * active vehicle and that vehicle's own card come from the account rows, and the view gets them in
 * one SetData call. The view's OnUpgrade event is then tied to the inherited upgrade handler,
 * while LevelUpPaid passes a card id on through the level-up signal.
 */
#include "home/garage/CarCardInfoMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "home/garage/LevelUpDecision.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{

void CarCardInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    CarCardInfoDialog* view = View.Get();
    // The pointer form of any_cast gives null for an empty payload or one of another type, so the
    // dialog is then left unfilled and without its upgrade listener instead of throwing.
    const auto* info = ModalVo ? std::any_cast<CarCardItemInfoVo>(&ModalVo->Data) : nullptr;
    if (view == nullptr || info == nullptr || info->CollectionCardEntity == nullptr) return;
    _collectionCard = info->CollectionCardEntity;
    const CollectionCardEntity& card = *_collectionCard;
    std::shared_ptr<VehicleEntity> vehicle;
    for (const auto& row : RowsOf<VehicleEntity>(AccountModel))
        if (row->active)
        {
            vehicle = row;
            break;
        }
    // Without an active car or its card the dialog shows the card alone.
    auto carCard =
        vehicle ? RowOf<CollectionCardEntity>(AccountModel, vehicle->car_collection_card_id) : nullptr;
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // With 3 copies of a required 10 the cost is hidden; with 10 or more it is left as it was.
    if (card.amount < card.v_card_upgrade_amount) view->ToggleUpgradeCost(false);
    const bool compensation =
        config != nullptr && config->card_compensation_config && config->card_compensation_config->active;
    view->SetData(_collectionCard, CardAssets::TileTemplate(AssetManager.Get(), card), carCard.get(),
                  vehicle.get(), CardAssets::Sprite(AssetManager.Get(), &card, AssetSize::L, true),
                  info->RacerCam.Get(), compensation);
    Listen(view->OnUpgrade, WhileAlive(this, [this] { OnUpgrade(); }));
}

void CarCardInfoMediator::LevelUpPaid(std::uint32_t id)
{
    if (LevelUpCarCardSignal) LevelUpCarCardSignal->Dispatch(id, true);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CarCardInfoMediator, CarCardInfoDialog>();
}
