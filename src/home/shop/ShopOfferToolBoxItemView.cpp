/*
 * Writes a toolbox slot's picture, type and league into the view's parts; without an Item, SetData
 * leaves everything as it was.
 */
#include "home/shop/ShopOfferToolBoxItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void ShopOfferToolBoxItemView::SetData(std::optional<vexa::platform::Sprite> sprite)
{
    if (Item == nullptr) return;
    Parts().ImgToolBox->SetSprite(std::move(sprite));
    // Comes after the sprite, because the native size is the sprite's.
    Parts().ImgToolBox->SetNativeSize();
    Parts().TxtType->SetText(Translator::GetTranslation("label_toolbox_" + Item->sub_type));
}

void ShopOfferToolBoxItemView::UpdateLocalization(std::int32_t rewardLevel)
{
    Parts().TxtLeague->SetText(
        Translator::Format(Translator::GetTranslation("label_league_number"), std::to_string(rewardLevel)));
}

}  // namespace vexa::game::home::shop
