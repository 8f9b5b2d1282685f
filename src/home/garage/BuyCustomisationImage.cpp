/*
 * Shows one customisation slot and forwards its taps. The slot's look, its item with the price,
 * and its buy frame are set independently, so a caller changing the item must also set the frame.
 * Most calls do nothing without parts, though the item is stored regardless.
 */
#include "home/garage/BuyCustomisationImage.h"

#include "platform/core/GameObject.h"

#include <string>

namespace vexa::game::home::garage
{

void BuyCustomisationImage::Awake()
{
    if (HasParts()) Wire(Parts().BuyButton->OnClick, [this] { OnBuyClicked.Invoke(); });
    GameView::Awake();
}

void BuyCustomisationImage::SetColor(const vexa::platform::Color& color)
{
    if (MaskUI* main = HasParts() ? Parts().ImgMain.Get() : nullptr) main->SetColor(color);
}

void BuyCustomisationImage::SetColor2(const vexa::platform::Color& color)
{
    if (MaskUI* main = HasParts() ? Parts().ImgMain.Get() : nullptr) main->SetColor2(color);
}

void BuyCustomisationImage::SetSprite(std::optional<vexa::platform::Sprite> sprite)
{
    if (MaskUI* main = HasParts() ? Parts().ImgMain.Get() : nullptr) main->SetSprite(std::move(sprite));
}

void BuyCustomisationImage::SetOptionalThumbnail(std::optional<vexa::platform::Sprite> sprite)
{
    vexa::platform::Image* thumbnail = HasParts() ? Parts().OptionalThumbnail.Get() : nullptr;
    if (thumbnail == nullptr) return;
    // Activity follows the sprite: passing nullopt both hides the thumbnail and clears its old
    // picture.
    thumbnail->GetGameObject().SetActive(sprite.has_value());
    thumbnail->SetSprite(std::move(sprite));
}

void BuyCustomisationImage::SetHeader(std::string_view header)
{
    if (HasParts()) Parts().HeaderTxt->SetText(std::string(header));
}

void BuyCustomisationImage::SetData(std::shared_ptr<::vexa::game::CustomizationEntity> entity)
{
    // Stored before the parts check, so GetCustomizationEntity answers even for a slot without
    // parts. A price_hard of 50 shows as "50"; a null item clears the text.
    _customizationEntity = std::move(entity);
    if (HasParts())
        Parts().BuyTxt->SetText(_customizationEntity ? std::to_string(_customizationEntity->price_hard)
                                                     : std::string());
}

void BuyCustomisationImage::ChangeBuyFrameChangeVisibility(bool visible)
{
    if (!HasParts()) return;
    vexa::platform::CanvasGroup& frame = *Parts().BuyFrame;
    // The frame's object stays active, so alpha alone would leave an invisible buy button catching
    // taps. All three values must change together.
    frame.SetAlpha(visible ? 1.0f : 0.0f);
    frame.SetInteractable(visible);
    frame.SetBlocksRaycasts(visible);
}

// Alpha is the only record of the frame's state; no separate flag exists.
bool BuyCustomisationImage::IsBuyFrameShown() const { return HasParts() && Parts().BuyFrame->Alpha() > 0.0f; }

void BuyCustomisationImage::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(); }

}  // namespace vexa::game::home::garage
