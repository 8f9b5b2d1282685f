#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/AntimatterSpending.h"
#include "home/shop/ToolboxOfferPurchaseDialog.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::shop
{

// Shows the toolbox offer written into "OfferPopupVo" as the toolbox of its type at the player's reward
// level, priced for that level, and buys it; too little antimatter opens the shortfall dialog over it. With
// no such toolbox or no price for its level the dialog shows no contents and buys nothing; a payload that is
// not an offer closes it.
class ToolboxOfferPurchaseMediator : public modals::DialogMediator<ToolboxOfferPurchaseDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::OfferPopupVo};
    vexa::platform::Inject<shell::PurchaseShopOfferSignal> PurchaseShopOfferSignal{this};

    void OnRegister() override;

    // The first toolbox of the type, in arrival order, at the reward level.
    static std::shared_ptr<ToolboxEntity> ToolboxAt(const IEntityModel* gameData, const std::string& type,
                                                    std::int32_t rewardLevel);
    // The offer's price for a toolbox level; none when its list has no entry there.
    static std::optional<std::int32_t> PriceAt(const ShopOfferEntity& offer, std::int32_t level);

private:
    void OnPurchase();

    std::shared_ptr<ShopOfferEntity> _shopOffer;
    std::shared_ptr<ToolboxEntity> _toolbox;
    std::int32_t _price = 0;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
