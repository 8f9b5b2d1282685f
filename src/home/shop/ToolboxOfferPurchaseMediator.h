#pragma once

#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "home/shop/OfferPurchaseMediator.h"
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
class ToolboxOfferPurchaseMediator : public OfferPurchaseMediator<ToolboxOfferPurchaseDialog>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

    // The first toolbox of the type, in arrival order, at the reward level.
    static std::shared_ptr<ToolboxEntity> ToolboxAt(const IEntityModel* gameData, const std::string& type,
                                                    std::int32_t rewardLevel);
    // The offer's price for a toolbox level; none when its list has no entry there.
    static std::optional<std::int32_t> PriceAt(const ShopOfferEntity& offer, std::int32_t level);

private:
    void OnPurchase();

    std::shared_ptr<ToolboxEntity> _toolbox;
    std::int32_t _price = 0;
};

}  // namespace vexa::game::home::shop
