/*
 * Finds the player's row for the offered card and fills the tile from it. OnViewInitialized()
 * searches the account's collection once; after that OnCardChanged() refills the tile from the row
 * the notification brings, without another search. Both go through Fill(), which adds the sprite.
 */
#include "home/shop/ShopOfferCardItemViewMediator.h"

#include "framework/views/StoreRows.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferCardItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    if (CardNotification) Listen(*CardNotification, &ShopOfferCardItemViewMediator::OnCardChanged);
}

void ShopOfferCardItemViewMediator::OnViewInitialized()
{
    ShopOfferCardItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const std::uint32_t cardId = view->Item->v_card->id;
    for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
    {
        if (card->v_card->id == cardId)
        {
            Fill(card.get());
            return;
        }
    }
    // No row means the player does not hold the card; the tile is still filled, so that its rarity
    // and amount show.
    Fill(nullptr);
}

void ShopOfferCardItemViewMediator::Fill(const CollectionCardEntity* card)
{
    ShopOfferCardItemView* view = View.Get();
    if (view == nullptr) return;
    // The sprite's key is made from the player's card, so without one the view gets no sprite.
    view->SetData(card, AssetManager && card != nullptr
                            ? AssetManager->GetCardSprite(ShopOfferRules::CardKey(card), AssetSize::L, true)
                            : std::nullopt);
}

void ShopOfferCardItemViewMediator::OnCardChanged(std::shared_ptr<CollectionCardEntity> card)
{
    ShopOfferCardItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr || card == nullptr) return;
    // Compares card ids and not rows, so the first copy of a card that was missing at the start
    // also refills the tile.
    if (card->v_card->id == view->Item->v_card->id) Fill(card.get());
}

void ShopOfferCardItemViewMediator::UpdateLocalization()
{
    if (ShopOfferCardItemView* view = View.Get()) view->UpdateLocalization();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferCardItemViewMediator, ShopOfferCardItemView>();
}
