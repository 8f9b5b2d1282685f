/*
 * Pairs the offered card with the player's own copy of it and hands both card and sprite to the
 * view. The match is kept in _collectionCard, which a fresh view looks up in the account rows and
 * a card signal replaces.
 */
#include "home/shop/ShopOfferPurchaseCardItemViewMediator.h"

#include "framework/views/StoreRows.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferPurchaseCardItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    if (CardNotification)
        Listen(*CardNotification, [this](std::shared_ptr<CollectionCardEntity> card) {
            ShopOfferPurchaseCardItemView* view = View.Get();
            if (view == nullptr || view->Item == nullptr || card == nullptr) return;
            // Compares the ids of the underlying cards, so rows of other cards do not disturb this
            // offer.
            if (card->v_card->id != view->Item->v_card->id) return;
            _collectionCard = card;
            Fill();
        });
}

void ShopOfferPurchaseCardItemViewMediator::OnViewInitialized()
{
    ShopOfferPurchaseCardItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    // Cleared first, so that an offer the player has no card for does not keep the previous
    // offer's match.
    _collectionCard = nullptr;
    for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
    {
        if (card->v_card->id == view->Item->v_card->id)
        {
            _collectionCard = card;
            break;
        }
    }
    Fill();
}

void ShopOfferPurchaseCardItemViewMediator::Fill()
{
    ShopOfferPurchaseCardItemView* view = View.Get();
    if (view == nullptr) return;
    const CollectionCardEntity* card = _collectionCard.get();
    // CardKey is called only when there is a card; otherwise the view gets no sprite and a null
    // card, which it accepts.
    view->SetData(card, AssetManager && card != nullptr
                            ? AssetManager->GetCardSprite(ShopOfferRules::CardKey(card), AssetSize::L, true)
                            : std::nullopt);
}

void ShopOfferPurchaseCardItemViewMediator::UpdateLocalization()
{
    if (ShopOfferPurchaseCardItemView* view = View.Get()) view->UpdateLocalization(_collectionCard.get());
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferPurchaseCardItemViewMediator, ShopOfferPurchaseCardItemView>();
}
