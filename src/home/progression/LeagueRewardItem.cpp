/*
 * Shows one card reward as an icon with an optional amount, and turns a tap on its image into
 * OnClick. The card is kept for whoever handles that event.
 */
#include "home/progression/LeagueRewardItem.h"

namespace vexa::game::home::progression
{

void LeagueRewardItem::Awake()
{
    _click = Parts().ImgClick->OnClick.AddListener([this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void LeagueRewardItem::SetData(const std::string& amountText)
{
    vexa::platform::Text& amount = *Parts().TxtAmount;
    amount.SetText(amountText);
    amount.SetEnabled(!amountText.empty());
}

void LeagueRewardItem::SetData(const std::string& amountText,
                               const std::optional<vexa::platform::Sprite>& icon,
                               std::shared_ptr<CollectionCardEntity> card, bool setNative)
{
    SetData(amountText);
    _card = std::move(card);
    Parts().ImgIcon->SetSprite(icon);
    // The native size comes from the sprite, so this has to follow SetSprite.
    if (setNative) Parts().ImgIcon->SetNativeSize();
}

void LeagueRewardItem::SetIconColor(const vexa::platform::Color& color) { Parts().ImgIcon->SetColor(color); }

}  // namespace vexa::game::home::progression
