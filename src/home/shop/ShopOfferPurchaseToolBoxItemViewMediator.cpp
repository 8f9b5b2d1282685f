/*
 * Finds the toolbox that matches both the offer's sub_type and the player's reward level, and
 * shows it. First fill, language change and progression signal all end in Show, which repeats the
 * search.
 */
#include "home/shop/ShopOfferPurchaseToolBoxItemViewMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferPurchaseToolBoxItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    if (ProgressionNotification)
        Listen(*ProgressionNotification, [this](std::shared_ptr<ProgressionEntity> progression) {
            // Uses the level of the pushed row directly, so the result does not depend on the
            // account model being updated already.
            if (progression != nullptr) Show(progression->reward_level);
        });
}

void ShopOfferPurchaseToolBoxItemViewMediator::OnViewInitialized()
{
    ShopOfferPurchaseToolBoxItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    view->SetIcon(AssetManager ? AssetManager->GetToolboxSprite(view->Item->sub_type) : std::nullopt);
    UpdateLocalization();
}

void ShopOfferPurchaseToolBoxItemViewMediator::UpdateLocalization()
{
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Without a progression row the search runs with level 0.
    Show(progression != nullptr ? progression->reward_level : 0);
}

void ShopOfferPurchaseToolBoxItemViewMediator::Show(std::int32_t rewardLevel)
{
    ShopOfferPurchaseToolBoxItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    // The first row with the right type and level wins. If none matches, the pointer stays null
    // and SetToolbox clears the texts instead of leaving those of an earlier level.
    _toolbox = nullptr;
    for (const auto& toolbox : RowsOf<ToolboxEntity>(GameDataModel))
    {
        if (toolbox->type == view->Item->sub_type && toolbox->level == rewardLevel)
        {
            _toolbox = toolbox;
            break;
        }
    }
    view->SetToolbox(_toolbox.get());
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferPurchaseToolBoxItemViewMediator, ShopOfferPurchaseToolBoxItemView>();
}
