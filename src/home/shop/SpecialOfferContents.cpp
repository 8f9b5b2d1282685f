#include "home/shop/SpecialOfferContents.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::shop
{
namespace
{
bool HasToolbox(const SpecialShopOfferEntity& offer)
{
    return !offer.toolbox_type.empty() && offer.toolbox_type != "none";
}

}  // namespace

std::vector<ConsumableKind> SpecialOfferContents::Kinds(const SpecialShopOfferEntity& offer)
{
    std::vector<ConsumableKind> kinds;
    if (offer.hard > 0) kinds.push_back(ConsumableKind::Antimatter);
    if (offer.soft > 0) kinds.push_back(ConsumableKind::Credits);
    if (offer.card_id != 0) kinds.push_back(ConsumableKind::Card);
    if (HasToolbox(offer)) kinds.push_back(ConsumableKind::Toolbox);
    if (kinds.size() > RowCount) kinds.resize(RowCount);
    return kinds;
}

std::string SpecialOfferContents::AntimatterSprite(std::int32_t hard)
{
    if (hard == 80) return "antimatter_so_xs";
    if (hard == 500) return "antimatter_so_s";
    return "antimatter_so_m";
}

std::string SpecialOfferContents::CreditsSprite(std::int32_t soft)
{
    if (soft == 100000) return "credits_l";
    if (soft == 10000) return "credits_m";
    return "credits_s";
}

std::string SpecialOfferContents::CardNameKey(const CollectionCardEntity* card)
{
    if (card == nullptr) return {};
    if (card->type == "car") return "label_car_" + card->v_car->name;
    if (card->type == "component") return "label_component_" + card->v_component->name;
    if (card->type == "perk") return "label_perk_" + card->v_perk->name;
    if (card->type == "power_up") return "label_power_up_" + card->v_power_up->name;
    return {};
}

std::int32_t SpecialOfferContents::ToolboxLeague(const SpecialShopOfferEntity& offer)
{
    return offer.toolbox_level > 0 ? offer.toolbox_level : offer.League;
}

void SpecialOfferContents::Fill(const Rows& rows, const std::shared_ptr<SpecialShopOfferEntity>& offer,
                                const IAssetManager* assets, const vexa::platform::Image* antimatterIcon,
                                const vexa::platform::Image* creditsIcon)
{
    const std::vector<ConsumableKind> kinds = Kinds(*offer);
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        ConsumableItem* row = rows[index];
        if (row == nullptr) continue;
        if (index >= kinds.size())
        {
            row->GetGameObject().SetActive(false);
            continue;
        }
        row->GetGameObject().SetActive(true);
        if (kinds[index] != ConsumableKind::Toolbox) row->ClearToolboxInfo();
        switch (kinds[index])
        {
            case ConsumableKind::Antimatter:
                row->SetIcon(assets ? assets->GetShopSprite(AntimatterSprite(offer->hard)) : std::nullopt,
                             0.8f);
                row->SetInfo(Translator::Format("{0:n0}", offer->hard), antimatterIcon);
                break;
            case ConsumableKind::Credits:
                row->SetIcon(assets ? assets->GetShopSprite(CreditsSprite(offer->soft)) : std::nullopt, 0.7f);
                row->SetInfo(Translator::Format("{0:n0}", offer->soft), creditsIcon);
                break;
            case ConsumableKind::Card:
                row->SetIcon(assets
                                 ? assets->GetCardSprite(ShopOfferRules::CardKey(offer->CollectionCard.get()),
                                                         AssetSize::L, true)
                                 : std::nullopt,
                             1.0f);
                row->SetInfo("x" + std::to_string(offer->card_amount), nullptr);
                break;
            case ConsumableKind::Toolbox:
                row->SetIcon(assets ? assets->GetToolboxSprite(offer->toolbox_type) : std::nullopt, 1.0f);
                row->Init(offer);
                break;
        }
        row->SetIconColor(ColorConstants::White);
    }
    UpdateTexts(rows, *offer);
}

void SpecialOfferContents::UpdateTexts(const Rows& rows, const SpecialShopOfferEntity& offer)
{
    const std::vector<ConsumableKind> kinds = Kinds(offer);
    for (std::size_t index = 0; index < kinds.size(); ++index)
    {
        ConsumableItem* row = rows[index];
        if (row == nullptr) continue;
        std::string key;
        switch (kinds[index])
        {
            case ConsumableKind::Antimatter: key = "label_antimatter"; break;
            case ConsumableKind::Credits: key = "label_credits"; break;
            case ConsumableKind::Card: key = CardNameKey(offer.CollectionCard.get()); break;
            case ConsumableKind::Toolbox:
                key = "label_toolbox_" + offer.toolbox_type;
                row->SetInfo(Translator::Format(Translator::GetTranslation("label_league_number"),
                                                ToolboxLeague(offer)),
                             nullptr);
                break;
        }
        row->SetTitle(key.empty() ? std::string{} : Translator::ToUpper(Translator::GetTranslation(key)));
    }
}

}  // namespace vexa::game::home::shop
