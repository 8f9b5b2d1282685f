/*
 * Works out what the dialog sells and starts the purchase. Registration takes the offer, reads the
 * player's reward level, finds the toolbox of the offer's type at that level and then the price
 * for it. Only when all of these exist is the view filled and the purchase button listened to. The
 * price is kept, so that the amount bought at is the amount shown.
 */
#include "home/shop/ToolboxOfferPurchaseMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

std::shared_ptr<ToolboxEntity> ToolboxOfferPurchaseMediator::ToolboxAt(const IEntityModel* gameData,
                                                                       const std::string& type,
                                                                       std::int32_t rewardLevel)
{
    // Type and level must both match; a toolbox of a lower level is no substitute.
    for (const auto& toolbox : RowsOf<ToolboxEntity>(gameData))
        if (toolbox->type == type && toolbox->level == rewardLevel) return toolbox;
    return nullptr;
}

std::optional<std::int32_t> ToolboxOfferPurchaseMediator::PriceAt(const ShopOfferEntity& offer,
                                                                  std::int32_t level)
{
    // A missing entry is reported as no value and not as 0, which would read as a free offer. With
    // three prices, levels 0 to 2 have one and level 3 has none.
    if (level < 0 || static_cast<std::size_t>(level) >= offer.price_hard_by_league.size())
        return std::nullopt;
    return offer.price_hard_by_league[static_cast<std::size_t>(level)];
}

void ToolboxOfferPurchaseMediator::OnRegister()
{
    OfferPurchaseMediator::OnRegister();
    ToolboxOfferPurchaseDialog* view = View.Get();
    if (view == nullptr) return;
    // The code below dereferences _shopOffer unchecked, so it must not run without an offer.
    if (!TakeOffer("The toolbox offer dialog was opened without its offer; it closes")) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // A player without a progression row counts as level 0.
    const std::int32_t rewardLevel = progression ? progression->reward_level : 0;
    auto toolbox = ToolboxAt(GameDataModel.Get(), _shopOffer->toolbox_type, rewardLevel);
    const std::optional<std::int32_t> price = toolbox ? PriceAt(*_shopOffer, toolbox->level) : std::nullopt;
    if (!price)
    {
        // Nothing to show and no price to pay: the dialog only closes.
        NLog::LogWarningFormat("Toolbox offer {0}: no {1} toolbox with a price at reward level {2}",
                               _shopOffer->id, _shopOffer->toolbox_type, rewardLevel);
        _spending.Answer();
        return;
    }
    _toolbox = std::move(toolbox);
    _price = *price;
    view->SetData(*_shopOffer, *_toolbox, _price,
                  AssetManager ? AssetManager->GetToolboxSpriteHd(_toolbox->type) : std::nullopt);
    // Subscribed last, so no tap can buy before _price is set.
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
}

void ToolboxOfferPurchaseMediator::OnPurchase() { Purchase(_price); }

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ToolboxOfferPurchaseMediator, ToolboxOfferPurchaseDialog>();
}
