/*
 * Fills one daily offer tile from its slot and takes its taps. SetData makes the content and price
 * tag, or drops the tag of a bought slot, then leaves the label to UpdateLocalization;
 * OnPointerClick relies on the same slot state and on the tag being there. Item must be set before
 * SetData, which otherwise changes nothing.
 */
#include "home/shop/DailyShopOfferItemContainerView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{
namespace
{
vexa::platform::GameObject* Made(const vexa::platform::GameObject& from, vexa::platform::GameObject* parent)
{
    vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(from, parent);
    // A copy of an inactive template would start hidden.
    if (made != nullptr) made->SetActive(true);
    return made;
}
}  // namespace

void DailyShopOfferItemContainerView::SetData(const vexa::platform::GameObject* contentTemplate,
                                              const vexa::platform::GameObject* priceTemplate)
{
    if (Item == nullptr) return;
    const DailyShopOfferItemContainerViewParts& parts = Parts();
    parts.ImgInactive->GetGameObject().SetActive(Item->purchased);
    // A refill finds the handle set and only passes the new slot on to the existing content.
    if (_offerItemView.Get() == nullptr && contentTemplate != nullptr)
        _offerItemView = Made(*contentTemplate, parts.RectContentOffer.Get());
    if (vexa::platform::GameObject* content = _offerItemView.Get())
    {
        if (auto* view = content->GetComponent<ItemView<std::shared_ptr<OfferSlotEntity>>>())
            view->Init(Item);
    }
    if (!Item->purchased)
    {
        if (_priceItemView.Get() == nullptr && priceTemplate != nullptr)
            _priceItemView = Made(*priceTemplate, parts.RectContentOfferPrice.Get());
        if (ShopOfferPriceItemView* price = PriceTag()) price->Init(Item->price_amount);
    }
    else if (vexa::platform::GameObject* price = _priceItemView.Get())
    {
        vexa::platform::GameObject::Destroy(price);
        // The empty handle lets a later fill with an unbought slot make a new tag.
        _priceItemView = {};
    }
    // Hidden first, because UpdateLocalization only shows the label and does not hide it: a tile
    // refilled from bought to unbought would keep it otherwise.
    parts.TxtPurchased->GetGameObject().SetActive(false);
    UpdateLocalization();
}

void DailyShopOfferItemContainerView::UpdateLocalization()
{
    if (!Purchased()) return;
    Parts().TxtPurchased->GetGameObject().SetActive(true);
    Parts().TxtPurchased->SetText(Translator::GetTranslation("label_shop_offer_purchased"));
}

void DailyShopOfferItemContainerView::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (Item == nullptr || Item->purchased || PriceTag() == nullptr) return;
    OnClick.Invoke();
}

std::string DailyShopOfferItemContainerView::PurchasedText() const
{
    const vexa::platform::Text& text = *Parts().TxtPurchased;
    return text.GetGameObject().ActiveSelf() ? text.GetText() : std::string{};
}

ShopOfferPriceItemView* DailyShopOfferItemContainerView::PriceTag() const
{
    vexa::platform::GameObject* price = _priceItemView.Get();
    return price != nullptr ? price->GetComponent<ShopOfferPriceItemView>() : nullptr;
}

}  // namespace vexa::game::home::shop
