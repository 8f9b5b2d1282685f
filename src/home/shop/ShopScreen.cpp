/*
 * Shows the shop's sections and stacks them in one scrolling column. The methods that set offers
 * fill tiles or lists and may switch tiles or the premium section off; UpdateView then measures
 * what is active and places it, so it has to run after a change of height or visibility.
 * ScrollToContent relies on those positions and comes after UpdateView. The lock and the special
 * offer banner are switched through canvas groups, whose alpha doubles as stored state. Showing or
 * hiding the banner runs the layout by itself.
 */
#include "home/shop/ShopScreen.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shop/ShopScreenRules.h"
#include "platform/core/GameObject.h"

#include <cmath>

namespace vexa::game::home::shop
{
namespace
{
// Hides by alpha while the object stays active, so its rect can still be measured. Without the
// other two settings an invisible group would go on taking taps.
void SetShown(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

// Tiles and offers pair by index: offers beyond the last tile are dropped, and a null offer hides
// its own tile without moving the rest, so {A, null, C} fills tiles 0 and 2.
template <typename TTile, typename TFill>
void FillTiles(const std::array<TTile*, ShopScreen::TilesPerSection>& tiles,
               const std::vector<std::shared_ptr<ShopOfferEntity>>& offers, TFill&& fill)
{
    for (std::size_t index = 0; index < tiles.size(); ++index)
    {
        TTile* tile = tiles[index];
        if (tile == nullptr) continue;
        // A tile without an offer would show the one before, or nothing worth a tap.
        const bool hasOffer = index < offers.size() && offers[index] != nullptr;
        tile->GetGameObject().SetActive(hasOffer);
        if (hasOffer) fill(*tile, offers[index]);
    }
}
}  // namespace

void ShopScreen::Awake()
{
    ViewWithParts::Awake();
    // Without parts the calls below would have nothing to write to.
    if (!HasParts()) return;
    // Also runs the first layout, through UpdateView.
    HideSpecialOffer();
    UpdateLocalization();
}

// There is no separate flag: Lock and Unlock set this alpha to 1 or 0.
bool ShopScreen::IsLocked() const { return Parts().ContLocked->Alpha() > 0.0f; }

void ShopScreen::Lock()
{
    SetShown(*Parts().ContLocked, true);
    SetShown(*Parts().ContContent, false);
}

void ShopScreen::Unlock()
{
    SetShown(*Parts().ContLocked, false);
    SetShown(*Parts().ContContent, true);
}

std::array<ToolboxOfferItem*, ShopScreen::TilesPerSection> ShopScreen::ToolboxTiles() const
{
    const ShopScreenParts& parts = Parts();
    return {parts.ToolboxOffer0.Get(), parts.ToolboxOffer1.Get(), parts.ToolboxOffer2.Get()};
}

std::array<PremiumOfferItem*, ShopScreen::TilesPerSection> ShopScreen::PremiumTiles() const
{
    const ShopScreenParts& parts = Parts();
    return {parts.PremiumOffer0.Get(), parts.PremiumOffer1.Get(), parts.PremiumOffer2.Get()};
}

std::array<CreditOfferItem*, ShopScreen::TilesPerSection> ShopScreen::CreditTiles() const
{
    const ShopScreenParts& parts = Parts();
    return {parts.CreditOffer0.Get(), parts.CreditOffer1.Get(), parts.CreditOffer2.Get()};
}

// The order in which the sections are stacked. UpdateView matches the layout's results to it by
// index; an entry may be null when its object has no RectTransform.
std::vector<vexa::platform::RectTransform*> ShopScreen::OfferContainers() const
{
    const ShopScreenParts& parts = Parts();
    return {parts.DailyOffers->GetGameObject().GetComponent<vexa::platform::RectTransform>(),
            parts.BoosterOffers->GetGameObject().GetComponent<vexa::platform::RectTransform>(),
            parts.ToolboxShopOfferContainer.Get(), parts.PremiumShopOfferContainer.Get(),
            parts.CreditsShopOfferContainer.Get()};
}

float ShopScreen::ViewHeight() const
{
    const auto* rect = Parts().ScrollRect->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    return rect != nullptr ? rect->Height() : 0.0f;
}

void ShopScreen::SetToolboxOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
                                  std::int32_t rewardLevel, const IAssetManager* assets)
{
    FillTiles(ToolboxTiles(), offers,
              [&](ToolboxOfferItem& tile, const std::shared_ptr<ShopOfferEntity>& offer) {
                  tile.SetData(offer, rewardLevel,
                               assets ? assets->GetToolboxSprite(offer->toolbox_type) : std::nullopt);
              });
}

void ShopScreen::SetPremiumOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers)
{
    // An empty list hides the whole section below, so its tiles need no clearing.
    if (!offers.empty())
        FillTiles(PremiumTiles(), offers,
                  [](PremiumOfferItem& tile, const std::shared_ptr<ShopOfferEntity>& offer) {
                      tile.SetData(offer);
                  });
    // UpdateView reads this state, so the other sections move only at its next run.
    Parts().PremiumShopOfferContainer->GetGameObject().SetActive(!offers.empty());
}

void ShopScreen::SetCreditOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
                                 const IAssetManager* assets)
{
    FillTiles(CreditTiles(), offers,
              [&](CreditOfferItem& tile, const std::shared_ptr<ShopOfferEntity>& offer) {
                  tile.SetData(offer, assets ? assets->GetShopSprite(offer->name) : std::nullopt);
              });
}

void ShopScreen::SetDailyOffers(const std::vector<std::shared_ptr<OfferSlotEntity>>& slots)
{
    // The list gets its own constant copy of the vector, so later changes to the caller's vector
    // do not reach it; the slots themselves stay shared.
    Parts().DailyOffers->Init(std::make_shared<const std::vector<std::shared_ptr<OfferSlotEntity>>>(slots));
}

void ShopScreen::SetBoosterOffers(const std::vector<std::shared_ptr<BoostEntity>>& boosts)
{
    Parts().BoosterOffers->Init(std::make_shared<const std::vector<std::shared_ptr<BoostEntity>>>(boosts));
}

void ShopScreen::UpdateView()
{
    const ShopScreenParts& parts = Parts();
    const auto* banner =
        parts.ContSpecialOffer->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    const std::vector<vexa::platform::RectTransform*> containers = OfferContainers();
    std::vector<ShopScreenRules::Container> sizes;
    // A null container still gets an entry, inactive and of height 0, so that sizes and stack.Tops
    // keep the indexes of containers.
    for (const vexa::platform::RectTransform* container : containers)
        sizes.push_back({container != nullptr && container->GetGameObject().ActiveSelf(),
                         container != nullptr ? container->Height() : 0.0f});
    const ShopScreenRules::Stack stack = ShopScreenRules::Layout(
        BannerShown(), banner ? banner->Height() : 0.0f, banner ? banner->AnchoredPosition().y : 0.0f, sizes);
    for (std::size_t index = 0; index < containers.size(); ++index)
        if (containers[index] != nullptr) containers[index]->SetAnchoredPosition({0.0f, stack.Tops[index]});
    vexa::platform::RectTransform& content = Content();
    // Only the height follows the stack; the width is kept.
    content.SetSizeDelta({content.SizeDelta().x, stack.ContentHeight});
}

void ShopScreen::ScrollToContent()
{
    vexa::platform::RectTransform* container = nullptr;
    // The enum is written with its full path because the member of the same name hides it here.
    if (ShopContentType == ::vexa::game::ShopContentType::Credits)
        container = Parts().CreditsShopOfferContainer.Get();
    else if (ShopContentType == ::vexa::game::ShopContentType::Antimatter)
        container = Parts().PremiumShopOfferContainer.Get();
    if (container != nullptr)
    {
        vexa::platform::RectTransform& content = Content();
        // An empty result leaves the content where it is.
        const std::optional<float> target = ShopScreenRules::ScrollTarget(
            content.AnchoredPosition().y, ViewHeight(), container->AnchoredPosition().y, container->Height());
        if (target)
        {
            // Stopped first, or leftover scroll motion would carry the content away from the
            // target.
            Parts().ScrollRect->StopMovement();
            content.SetAnchoredPosition({content.AnchoredPosition().x, *target});
        }
    }
    // The request is used up even if nothing scrolled, so the next call does not jump again.
    ShopContentType = ::vexa::game::ShopContentType::None;
}

void ShopScreen::SetSpecialOffer(std::shared_ptr<SpecialShopOfferEntity> offer, const IAssetManager* assets)
{
    Parts().SpecialOfferItem->SetData(std::move(offer), assets);
    vexa::platform::CanvasGroup& group = *Parts().ContSpecialOffer;
    // A banner already shown needs new data only, so the layout is left alone; the tolerance
    // avoids an exact float comparison.
    if (std::fabs(group.Alpha() - 1.0f) < 0.01f) return;
    SetShown(group, true);
    // Runs after SetShown, since the layout asks BannerShown().
    UpdateView();
}

void ShopScreen::HideSpecialOffer()
{
    SetShown(*Parts().ContSpecialOffer, false);
    UpdateView();
}

void ShopScreen::UpdateSpecialOfferTimer(TimeSpan remaining)
{
    const std::string text = Translator::Format(Translator::GetTranslation("text_shop_offer_ends_in"),
                                                FormatUtils::StampToHoursMinsSecs(remaining));
    Parts().TxtSpecialOffersInfo->SetText(text);
    Parts().TxtSpecialOffersTimerInfo->SetText(text);
}

void ShopScreen::UpdateLocalization()
{
    const ShopScreenParts& parts = Parts();
    parts.TxtSpecialOfferLabel->SetText(Translator::GetTranslation("label_special_offer"));
    parts.TxtToolboxOffersInfo->SetText(Translator::GetTranslation("text_shop_toolbox_info"));
    parts.TxtBoosterOffersInfo->SetText(Translator::GetTranslation("text_shop_booster_info"));
    parts.TxtToolboxOffersLabel->SetText(Translator::GetTranslation("label_toolboxes"));
    parts.TxtPremiumOffersLabel->SetText(Translator::GetTranslation("label_premium_currency_packs"));
    parts.TxtCreditOffersLabel->SetText(Translator::GetTranslation("label_soft_currency_packs"));
    parts.TxtRequirement->SetText(Translator::GetTranslation("text_requirement_shop"));
}

}  // namespace vexa::game::home::shop
