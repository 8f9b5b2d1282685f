/*
 * Shows one daily offer with its price in a dialog and passes the tap on the purchase button out
 * through OnPurchase. SetData copies the two templates into their containers, and Content and
 * PriceTag later look the copies up there, so no handle to them is kept.
 */
#include "home/shop/DailyShopOfferPurchaseDialogView.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ItemView.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{

void DailyShopOfferPurchaseDialogView::Awake()
{
    if (HasParts()) Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
    DialogView::Awake();
    SetTitle(Translator::GetTranslation("label_shop_daily_offer"));
}

// Each call adds new copies beside those already there, so one call per dialog is expected. The
// slot must not be null when the price template carries a tag.
void DailyShopOfferPurchaseDialogView::SetData(const std::shared_ptr<OfferSlotEntity>& slot,
                                               const vexa::platform::GameObject* purchasePrefab,
                                               const vexa::platform::GameObject* pricePrefab)
{
    const DailyShopOfferPurchaseDialogViewParts& parts = Parts();
    if (purchasePrefab != nullptr)
    {
        if (vexa::platform::GameObject* made =
                vexa::platform::GameObject::Instantiate(*purchasePrefab, parts.RectContentInfo.Get()))
        {
            made->SetActive(true);
            if (auto* view = made->GetComponent<ItemView<std::shared_ptr<OfferSlotEntity>>>())
                view->Init(slot);
        }
    }
    if (pricePrefab != nullptr)
    {
        if (vexa::platform::GameObject* made =
                vexa::platform::GameObject::Instantiate(*pricePrefab, parts.RectContentOfferPrice.Get()))
        {
            made->SetActive(true);
            // Width and height grow by half and depth stays: a tag 100 wide shows as 150.
            made->GetTransform().SetLocalScale(vexa::platform::Vector3{1.5f, 1.5f, 1.0f});
            if (auto* tag = made->GetComponent<ShopOfferPriceItemView>()) tag->Init(slot->price_amount);
        }
    }
}

void DailyShopOfferPurchaseDialogView::Purchased(bool purchased)
{
    // Purchased(true) turns the button off, Purchased(false) on again.
    Parts().BtnPurchase->SetInteractable(!purchased);
}

vexa::platform::GameObject* DailyShopOfferPurchaseDialogView::Content() const
{
    const auto& children = Parts().RectContentInfo->Children();
    return children.empty() ? nullptr : children.front();
}

ShopOfferPriceItemView* DailyShopOfferPurchaseDialogView::PriceTag() const
{
    return Parts().RectContentOfferPrice->GetComponentInChildren<ShopOfferPriceItemView>();
}

}  // namespace vexa::game::home::shop
