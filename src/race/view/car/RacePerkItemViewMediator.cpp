#include "race/view/car/RacePerkItemViewMediator.h"

#include "data/rows/CardRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

void RacePerkItemViewMediator::OnViewInitialized()
{
    RacePerkItemView* view = View.Get();
    if (view == nullptr || view->Item == 0 || !AssetManager) return;
    // The sprite is looked up by the card's name in the race bundle; the server's id only picks the card.
    for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
    {
        if (card->type != CollectionCardTypes::Perk || card->v_perk->perk_id != view->Item) continue;
        view->SetData(AssetManager->GetPerkSprite(card->GetName()));
        return;
    }
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race::view;
    declare.Mediates<RacePerkItemViewMediator, RacePerkItemView>();
}
