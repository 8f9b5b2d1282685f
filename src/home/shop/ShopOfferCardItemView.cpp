/*
 * Paints a card slot's tile from two sources: the offered card in Item gives rarity, colours and
 * amount, while the player's own card gives the progress. The rarity label is written by
 * UpdateLocalization() alone, so a change of language can renew it without the card or sprite.
 */
#include "home/shop/ShopOfferCardItemView.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{

void ShopOfferCardItemView::SetData(const CollectionCardEntity* card,
                                    std::optional<vexa::platform::Sprite> sprite)
{
    if (Item == nullptr) return;
    const ShopOfferCardItemViewParts& parts = Parts();
    const CardEntity& offered = *Item->v_card;
    const CardRarity rarity = EnumUtils::ToCardRarity(offered.rarity);
    vexa::platform::Color background = ColorConstants::GetBackgroundColorForRarity(rarity, offered.type);
    vexa::platform::Color bar = ColorConstants::GetColorForRarity(rarity);
    parts.TxtRarity->SetColor(bar);
    parts.ImgProgressBackground->SetColor(background);
    parts.ImgRarity->SetColor(background);
    // Halved after the rarity text has taken the colour, so the text keeps its full strength and
    // just the bar turns translucent.
    bar.a = 0.5f;
    parts.ImgProgressBar->SetColor(bar);
    parts.ImgCard->SetSprite(std::move(sprite));
    parts.TxtAmount->SetText("x" + std::to_string(Item->amount));
    const ShopOfferRules::CardProgress progress = ShopOfferRules::Progress(card);
    parts.TxtProgress->SetText(progress.Text);
    // The bar is drawn by scaling its width: a Fill of 0.25 shows a quarter of it at full height.
    parts.ImgProgressBar->GetGameObject().GetTransform().SetLocalScale(
        vexa::platform::Vector3{progress.Fill, 1.0f, 1.0f});
    UpdateLocalization();
}

void ShopOfferCardItemView::UpdateLocalization()
{
    if (Item == nullptr) return;
    // The rarity string completes the key, so "rare" looks up "label_rarity_rare".
    Parts().TxtRarity->SetText(Translator::GetTranslation("label_rarity_" + Item->v_card->rarity));
}

float ShopOfferCardItemView::ProgressFill() const
{
    return Parts().ImgProgressBar->GetGameObject().GetTransform().LocalScale().x;
}

}  // namespace vexa::game::home::shop
