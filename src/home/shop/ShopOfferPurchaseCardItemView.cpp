/*
 * Draws a card offer from two sources: the offered card in Item gives the rarity colours, and the
 * player's own card, which may be null, gives level, cost, progress and texts. SetData paints
 * everything and ends in UpdateLocalization, which can also run alone to rewrite just the
 * translated texts.
 */
#include "home/shop/ShopOfferPurchaseCardItemView.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{
namespace
{
struct CardTexts
{
    std::string Label;
    std::string Description;
};

// Builds translation keys from the card's type and name: a perk named "turbo" gives
// label_perk_turbo and text_desc_perk_turbo. Power-up descriptions use the prefix text_descr_ with
// no type in it. Each branch reads the row belonging to its type, so that row must be set. A null
// card or another type gives two empty keys.
CardTexts KeysOf(const CollectionCardEntity* card)
{
    if (card == nullptr) return {};
    if (card->type == "car") return {"label_car_" + card->v_car->name, "text_desc_car_" + card->v_car->name};
    if (card->type == "component")
        return {"label_component_" + card->v_component->name,
                "text_desc_component_" + card->v_component->name};
    if (card->type == "perk")
        return {"label_perk_" + card->v_perk->name, "text_desc_perk_" + card->v_perk->name};
    if (card->type == "power_up")
        return {"label_power_up_" + card->v_power_up->name, "text_descr_" + card->v_power_up->name};
    return {};
}

// An empty key stays an empty text and is never looked up.
std::string TextOf(const std::string& key)
{
    return key.empty() ? std::string{} : Translator::GetTranslation(key);
}
}  // namespace

void ShopOfferPurchaseCardItemView::SetData(const CollectionCardEntity* card,
                                            std::optional<vexa::platform::Sprite> sprite)
{
    if (Item == nullptr) return;
    const ShopOfferPurchaseCardItemViewParts& parts = Parts();
    const CardEntity& offered = *Item->v_card;
    const CardRarity rarity = EnumUtils::ToCardRarity(offered.rarity);
    parts.ImgRarity->SetColor(ColorConstants::GetBackgroundColorForRarity(rarity, offered.type));
    parts.TxtCardLevel->SetColor(ColorConstants::GetColorForRarity(rarity));
    parts.ImgCard->SetSprite(std::move(sprite));
    parts.ImgCard->SetNativeSize();
    // The badge is the parent object of the cost text, so switching it hides the text along with
    // it. A text without a parent is left as it is.
    vexa::platform::GameObject* costBadge = parts.TxtCardCost->GetTransform().Parent() != nullptr
                                                ? &parts.TxtCardCost->GetTransform().Parent()->GetGameObject()
                                                : nullptr;
    const bool powerUp = card != nullptr && card->type == "power_up";
    if (costBadge != nullptr) costBadge->SetActive(powerUp);
    // A cost of 3 shows "3"; 0 or less shows "?".
    if (powerUp)
        parts.TxtCardCost->SetText(card->v_power_up->cost > 0 ? std::to_string(card->v_power_up->cost) : "?");
    const ShopOfferRules::CardProgress progress = ShopOfferRules::Progress(card);
    parts.TxtProgress->SetText(progress.Text);
    vexa::platform::Transform& bar = parts.ImgProgressBar->GetTransform();
    const vexa::platform::Vector3 scale = bar.LocalScale();
    // Only x follows the progress: with a fill of 0.5, a scale of (1, 1, 1) becomes (0.5, 1, 1).
    bar.SetLocalScale(vexa::platform::Vector3{progress.Fill, scale.y, scale.z});
    parts.ImgProgressBar->SetColor(card != nullptr && card->CanBeUpgraded() ? ColorConstants::CardGreen
                                                                            : ColorConstants::White);
    UpdateLocalization(card);
}

void ShopOfferPurchaseCardItemView::UpdateLocalization(const CollectionCardEntity* card)
{
    const ShopOfferPurchaseCardItemViewParts& parts = Parts();
    parts.TxtCardLevel->SetText(
        card != nullptr ? Translator::Format(Translator::GetTranslation("label_level"), card->level)
                        : std::string{});
    const CardTexts keys = KeysOf(card);
    parts.TxtCardLabel->SetText(TextOf(keys.Label));
    parts.TxtCardDescription->SetText(TextOf(keys.Description));
}

// The text keeps its last cost when the badge is hidden, so visibility is checked through the
// parents before it is reported.
std::string ShopOfferPurchaseCardItemView::CostText() const
{
    const vexa::platform::Text& cost = *Parts().TxtCardCost;
    return cost.GetGameObject().ActiveInHierarchy() ? cost.GetText() : std::string{};
}

}  // namespace vexa::game::home::shop
