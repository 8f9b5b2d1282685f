/*
 * Feeds a toolbox tile: the sprite and type once the view is ready, then the league from the
 * stored progression row, and later leagues straight from pushed rows. The declaration at the end
 * binds the mediator to its view.
 */
#include "home/shop/ShopOfferToolBoxItemViewMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferToolBoxItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    if (ProgressionNotification)
        Listen(*ProgressionNotification, [this](std::shared_ptr<ProgressionEntity> progression) {
            ShopOfferToolBoxItemView* view = View.Get();
            // A push without a view, an item or a row is ignored.
            if (view != nullptr && view->Item != nullptr && progression != nullptr)
                view->UpdateLocalization(progression->reward_level);
        });
}

void ShopOfferToolBoxItemViewMediator::OnViewInitialized()
{
    ShopOfferToolBoxItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    // Without an asset manager the box has no picture but still gets its texts.
    view->SetData(AssetManager ? AssetManager->GetToolboxSprite(view->Item->sub_type) : std::nullopt);
    UpdateLocalization();
}

void ShopOfferToolBoxItemViewMediator::UpdateLocalization()
{
    ShopOfferToolBoxItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // League 0 is shown while the account has no progression row.
    view->UpdateLocalization(progression != nullptr ? progression->reward_level : 0);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferToolBoxItemViewMediator, ShopOfferToolBoxItemView>();
}
