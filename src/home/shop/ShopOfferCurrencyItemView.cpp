/*
 * Fills a currency slot's content with a copy of the icon template, the amount and the translated
 * name. The view keeps a handle to its copy so that the next SetData() can replace it.
 */
#include "home/shop/ShopOfferCurrencyItemView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{

void ShopOfferCurrencyItemView::SetData(const vexa::platform::GameObject* icon, float contentScale)
{
    if (Item == nullptr) return;
    const ShopOfferCurrencyItemViewParts& parts = Parts();
    if (vexa::platform::GameObject* previous = _icon.Get()) vexa::platform::GameObject::Destroy(previous);
    // Cleared before the copy, so a refill without a template leaves no handle to the destroyed
    // icon.
    _icon = {};
    if (icon != nullptr) _icon = vexa::platform::GameObject::Instantiate(*icon, parts.Content.Get());
    // Scales the whole content, so the new icon, made as its child, grows with it.
    parts.Content->GetTransform().SetLocalScale(vexa::platform::Vector3{contentScale, contentScale, 1.0f});
    parts.TxtAmount->SetText(Translator::Format("{0:n0}", Item->amount));
    UpdateLocalization();
}

void ShopOfferCurrencyItemView::UpdateLocalization()
{
    if (Item == nullptr) return;
    Parts().TxtType->SetText(Translator::GetTranslation("label_currency_" + Item->sub_type));
}

}  // namespace vexa::game::home::shop
