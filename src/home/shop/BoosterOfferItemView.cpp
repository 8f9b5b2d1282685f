/*
 * Draws one booster tile in one of two looks: the price tag when idle, the time text when running.
 * SetData picks the look from its flag, UpdateView switches a drawn tile to running, and
 * UpdateOfferTimer refreshes the time. The price tag is created on demand and held by handle, so
 * PriceTag can be null.
 */
#include "home/shop/BoosterOfferItemView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shop/ShopOfferRules.h"

namespace vexa::game::home::shop
{

void BoosterOfferItemView::Awake()
{
    if (HasParts()) Wire(Parts().BtnTile->OnClick, [this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void BoosterOfferItemView::OnDisable()
{
    // Drops the icon while the tile is disabled; SetData has to set it again.
    if (HasParts()) Parts().ImgIcon->SetSprite(std::nullopt);
    ViewWithParts::OnDisable();
}

void BoosterOfferItemView::SetData(bool active, std::optional<vexa::platform::Sprite> icon,
                                   const vexa::platform::GameObject* pricePrefab)
{
    if (Item == nullptr) return;
    const BoosterOfferItemViewParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    parts.TxtInfoFirst->SetText(Item->v_value_label);
    UpdateLocalization();
    if (active)
    {
        UpdateView();
        return;
    }
    // A tile refilled while idle keeps its price tag and only gets the new amount; one is made
    // again after UpdateView destroyed it.
    if (_priceItemView.Get() == nullptr && pricePrefab != nullptr)
    {
        _priceItemView =
            vexa::platform::GameObject::Instantiate(*pricePrefab, parts.RectContentOfferPrice.Get());
        if (vexa::platform::GameObject* price = _priceItemView.Get()) price->SetActive(true);
    }
    if (ShopOfferPriceItemView* price = PriceTag()) price->Init(Item->hard);
    parts.TxtPurchased->GetGameObject().SetActive(false);
}

void BoosterOfferItemView::UpdateView()
{
    if (vexa::platform::GameObject* price = _priceItemView.Get()) vexa::platform::GameObject::Destroy(price);
    // Cleared at once so that PriceTag finds nothing and a later SetData can create a new tag.
    _priceItemView = {};
    Parts().TxtPurchased->GetGameObject().SetActive(true);
}

void BoosterOfferItemView::UpdateOfferTimer(TimeSpan remaining)
{
    Parts().TxtPurchased->SetText(FormatUtils::StampToHoursMinsSecs(remaining));
}

void BoosterOfferItemView::UpdateLocalization()
{
    if (Item == nullptr) return;
    Parts().TxtInfoSecond->SetText(
        Translator::GetTranslation("label_boost_info_" + ShopOfferRules::BoostTextType(Item->type)));
}

ShopOfferPriceItemView* BoosterOfferItemView::PriceTag() const
{
    vexa::platform::GameObject* price = _priceItemView.Get();
    return price != nullptr ? price->GetComponent<ShopOfferPriceItemView>() : nullptr;
}

std::string BoosterOfferItemView::TimeLeftText() const
{
    const vexa::platform::Text& text = *Parts().TxtPurchased;
    // A hidden text may still hold an old time, so it reads as empty.
    return text.GetGameObject().ActiveSelf() ? text.GetText() : std::string{};
}

}  // namespace vexa::game::home::shop
