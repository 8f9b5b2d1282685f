/*
 * Fills the booster purchase dialog and passes a tap on its buy button on as OnPurchase; the
 * spending itself is left to whoever listens. Awake connects the button and sets the title, then
 * SetData writes the icon, texts, running time and a price tag made from a prefab. Purchased
 * switches the button off or on again.
 */
#include "home/shop/BoosterShopOfferPurchaseDialogView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shop/BoosterTexts.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{

void BoosterShopOfferPurchaseDialogView::Awake()
{
    // Without parts there is no button to connect, but the base still wakes and the title is still
    // set.
    if (HasParts()) Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
    DialogView::Awake();
    SetTitle(Translator::GetTranslation("label_boost_offer_purchase"));
}

void BoosterShopOfferPurchaseDialogView::OnDestroy()
{
    // Lets go of the booster's sprite before the base is torn down.
    if (HasParts()) Parts().ImgIcon->SetSprite(std::nullopt);
    DialogView::OnDestroy();
}

void BoosterShopOfferPurchaseDialogView::SetData(const BoostEntity& boost,
                                                 std::optional<vexa::platform::Sprite> icon,
                                                 const vexa::platform::GameObject* pricePrefab,
                                                 const GeneralConfigEntity* config)
{
    const BoosterShopOfferPurchaseDialogViewParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    BoosterTexts::Show(boost, config, *parts.TxtInfoFirst, *parts.TxtInfoSecond, *parts.TxtBoosterInfo,
                       *parts.TxtBoosterTimeLabel);
    // The lifetime counts hours, so a value of 24 is formatted from a 24-hour span.
    parts.TxtBoosterTime->SetText(FormatUtils::StampToHoursMinsSecs(TimeSpan::FromHours(boost.lifetime)));
    // Icon and texts are already written here, so a missing prefab costs only the price tag.
    if (pricePrefab == nullptr) return;
    vexa::platform::GameObject* price =
        vexa::platform::GameObject::Instantiate(*pricePrefab, parts.RectContentOfferPrice.Get());
    if (price == nullptr) return;
    price->SetActive(true);
    // Half as large again in width and height; the depth stays at 1.
    price->GetTransform().SetLocalScale(vexa::platform::Vector3{1.5f, 1.5f, 1.0f});
    if (auto* tag = price->GetComponent<ShopOfferPriceItemView>()) tag->Init(boost.hard);
}

void BoosterShopOfferPurchaseDialogView::Purchased(bool purchased)
{
    Parts().BtnPurchase->SetInteractable(!purchased);
}

}  // namespace vexa::game::home::shop
