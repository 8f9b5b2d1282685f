/*
 * Shows a toolbox's type, credit range and card counts, or blanks all those texts when there is no
 * matching box. SetToolbox translates the labels itself, so calling it again with the same box is
 * enough after a language change. The icon is set separately and does not depend on the box row.
 */
#include "home/shop/ShopOfferPurchaseToolBoxItemView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::shop
{

void ShopOfferPurchaseToolBoxItemView::SetIcon(std::optional<vexa::platform::Sprite> sprite)
{
    Parts().ImgIcon->SetSprite(std::move(sprite));
    // Comes after SetSprite because the native size is taken from the sprite being shown.
    Parts().ImgIcon->SetNativeSize();
}

void ShopOfferPurchaseToolBoxItemView::SetToolbox(const ToolboxEntity* toolbox)
{
    const ShopOfferPurchaseToolBoxItemViewParts& parts = Parts();
    if (toolbox == nullptr)
    {
        for (vexa::platform::Text* text :
             {parts.TxtToolboxType.Get(), parts.TxtCreditsLabel.Get(), parts.TxtCreditsAmount.Get(),
              parts.TxtPowerUpsTotalLabel.Get(), parts.TxtPowerUpsTotalAmount.Get(),
              parts.TxtPowerUpsRareLabel.Get(), parts.TxtPowerUpsRareAmount.Get(),
              parts.TxtPowerUpsEpicLabel.Get(), parts.TxtPowerUpsEpicAmount.Get()})
            text->SetText({});
        return;
    }
    parts.TxtToolboxType->SetText(Translator::GetTranslation("label_toolbox_" + toolbox->type));
    parts.TxtCreditsLabel->SetText(Translator::GetTranslation("label_credits"));
    // Equal bounds collapse to one number: 100 and 100 show "100", while 100 and 250 show
    // "100-250".
    parts.TxtCreditsAmount->SetText(
        toolbox->soft_min == toolbox->soft_max
            ? std::to_string(toolbox->soft_min)
            : Translator::Format("{0}-{1}", toolbox->soft_min, toolbox->soft_max));
    parts.TxtPowerUpsTotalLabel->SetText(Translator::GetTranslation("label_powerups"));
    parts.TxtPowerUpsTotalAmount->SetText(std::to_string(toolbox->cards));
    parts.TxtPowerUpsRareLabel->SetText(Translator::GetTranslation("label_rarity_rare"));
    parts.TxtPowerUpsRareAmount->SetText(std::to_string(toolbox->guaranteed_rare));
    parts.TxtPowerUpsEpicLabel->SetText(Translator::GetTranslation("label_rarity_epic"));
    parts.TxtPowerUpsEpicAmount->SetText(std::to_string(toolbox->guaranteed_epic));
    // Set in both directions on each call, so a label hidden for a box with 0 guaranteed cards
    // returns when a later box has 1 or more.
    parts.TxtPowerUpsRareLabel->GetGameObject().SetActive(toolbox->guaranteed_rare > 0);
    parts.TxtPowerUpsEpicLabel->GetGameObject().SetActive(toolbox->guaranteed_epic > 0);
}

}  // namespace vexa::game::home::shop
