/*
 * Looks up the card's large sprite through the asset manager, passes it with the row to the
 * overlay, and registers this mediator for that overlay's view type.
 */
#include "home/garage/CollectionCardUpgradeMediator.h"

#include "home/garage/CardAssets.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void CollectionCardUpgradeMediator::Fill(CollectionCardUpgradeOverlay& view, const CollectionCardEntity& card)
{
    view.SetData(card, CardAssets::Sprite(AssetManager.Get(), &card, AssetSize::L, true));
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CollectionCardUpgradeMediator, CollectionCardUpgradeOverlay>();
}
