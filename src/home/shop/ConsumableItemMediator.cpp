/*
 * Looks up the toolbox that an offer row promises and opens its contents when the row is tapped.
 * OnViewInitialized does the search and keeps the result, so a click only hands the stored box to
 * the dialog's descriptor.
 */
#include "home/shop/ConsumableItemMediator.h"

#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ConsumableItemMediator::OnRegister()
{
    ItemMediator::OnRegister();
    if (ConsumableItem* view = View.Get()) Listen(view->OnClick, &ConsumableItemMediator::OnClicked);
}

void ConsumableItemMediator::OnViewInitialized()
{
    ConsumableItem* view = View.Get();
    if (view == nullptr) return;
    // Reset before the early return, so a row that is filled again without an offer cannot open
    // its previous box.
    _toolboxEntity = nullptr;
    if (view->Item == nullptr) return;
    const SpecialShopOfferEntity& offer = *view->Item;
    for (const auto& toolbox : RowsOf<ToolboxEntity>(GameDataModel))
    {
        // Type and level must both match: an offer for level 3 passes over a level 2 box of the
        // same type. The first match wins.
        if (toolbox->type == offer.toolbox_type && toolbox->level == offer.toolbox_level)
        {
            _toolboxEntity = toolbox;
            break;
        }
    }
    view->SetToolboxInfo();
}

void ConsumableItemMediator::OnClicked()
{
    if (_toolboxEntity == nullptr || !DialogManager) return;
    if (ModalVo) ModalVo->Data = _toolboxEntity;
    DialogManager->Show({.SceneId = Scenes::ToolboxContentInfoDialog,
                         .ContextView = ModalVo ? ModalVo->ContextView.Get() : nullptr,
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ConsumableItemMediator, ConsumableItem>();
}
