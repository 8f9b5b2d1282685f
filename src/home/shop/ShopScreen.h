#pragma once

#include "data/rows/HomeShellRows.h"
#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/CreditOfferItem.h"
#include "home/shop/DailyOffersItemView.h"
#include "home/shop/PremiumOfferItem.h"
#include "home/shop/ShopBoosterView.h"
#include "home/shop/SpecialShopOfferItem.h"
#include "home/shop/ToolboxOfferItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::shop
{

// What the builder of the shop screen hands over. The tile counts are the layout's: three of each kind.
struct ShopScreenParts
{
    ViewPart<SpecialShopOfferItem> SpecialOfferItem;
    // The banner's group: its alpha tells whether the banner is shown.
    ViewPart<vexa::platform::CanvasGroup> ContSpecialOffer;
    ViewPart<ToolboxOfferItem> ToolboxOffer0;
    ViewPart<ToolboxOfferItem> ToolboxOffer1;
    ViewPart<ToolboxOfferItem> ToolboxOffer2;
    ViewPart<PremiumOfferItem> PremiumOffer0;
    ViewPart<PremiumOfferItem> PremiumOffer1;
    ViewPart<PremiumOfferItem> PremiumOffer2;
    ViewPart<CreditOfferItem> CreditOffer0;
    ViewPart<CreditOfferItem> CreditOffer1;
    ViewPart<CreditOfferItem> CreditOffer2;
    ViewPart<DailyOffersItemView> DailyOffers;
    ViewPart<ShopBoosterView> BoosterOffers;
    ViewPart<vexa::platform::RectTransform> ToolboxShopOfferContainer;
    ViewPart<vexa::platform::RectTransform> PremiumShopOfferContainer;
    ViewPart<vexa::platform::RectTransform> CreditsShopOfferContainer;
    ViewPart<vexa::platform::Text> TxtSpecialOfferLabel;
    ViewPart<vexa::platform::Text> TxtSpecialOffersInfo;
    ViewPart<vexa::platform::Text> TxtSpecialOffersTimerInfo;
    ViewPart<vexa::platform::Text> TxtToolboxOffersLabel;
    ViewPart<vexa::platform::Text> TxtToolboxOffersInfo;
    ViewPart<vexa::platform::Text> TxtBoosterOffersInfo;
    ViewPart<vexa::platform::Text> TxtPremiumOffersLabel;
    ViewPart<vexa::platform::Text> TxtCreditOffersLabel;
    ViewPart<vexa::platform::CanvasGroup> ContLocked;
    ViewPart<vexa::platform::Text> TxtRequirement;
    // Its content holds everything but the locked panel.
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    ViewPart<vexa::platform::CanvasGroup> ContContent;
};

// The shop (Home screen 0): the special offer banner over the daily offers, the boosters, the toolbox
// offers, the antimatter packs and the credit packs, or a locked panel before the first league.
class ShopScreen : public ViewWithParts<LocalizedGameView, ShopScreenParts>
{
public:
    using ViewWithParts::ViewWithParts;

    static constexpr std::size_t TilesPerSection = 3;

    // The section to bring into view next.
    ::vexa::game::ShopContentType ShopContentType = ::vexa::game::ShopContentType::None;

    void Lock();
    void Unlock();
    void SetToolboxOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
                          std::int32_t rewardLevel, const IAssetManager* assets);
    void SetPremiumOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers);
    void SetCreditOffers(const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
                         const IAssetManager* assets);
    void SetDailyOffers(const std::vector<std::shared_ptr<OfferSlotEntity>>& slots);
    void SetBoosterOffers(const std::vector<std::shared_ptr<BoostEntity>>& boosts);
    // Stacks the containers under the banner and sizes the scroll content.
    void UpdateView();
    void ScrollToContent();
    void SetSpecialOffer(std::shared_ptr<SpecialShopOfferEntity> offer, const IAssetManager* assets);
    void HideSpecialOffer();
    void UpdateSpecialOfferTimer(TimeSpan remaining);
    void UpdateLocalization() override;

    bool IsLocked() const;
    bool BannerShown() const { return Parts().ContSpecialOffer->Alpha() > 0.0f; }
    SpecialShopOfferItem& Banner() const { return *Parts().SpecialOfferItem; }
    std::array<ToolboxOfferItem*, TilesPerSection> ToolboxTiles() const;
    std::array<PremiumOfferItem*, TilesPerSection> PremiumTiles() const;
    std::array<CreditOfferItem*, TilesPerSection> CreditTiles() const;
    DailyOffersItemView& DailyOffers() const { return *Parts().DailyOffers; }
    ShopBoosterView& Boosters() const { return *Parts().BoosterOffers; }
    // The stacked containers in layout order: daily offers, boosters, toolboxes, antimatter, credits.
    std::vector<vexa::platform::RectTransform*> OfferContainers() const;
    vexa::platform::RectTransform& PremiumContainer() const { return *Parts().PremiumShopOfferContainer; }
    vexa::platform::RectTransform& CreditsContainer() const { return *Parts().CreditsShopOfferContainer; }
    vexa::platform::RectTransform& Content() const { return *Parts().ScrollRect->Content(); }
    float ViewHeight() const;
    std::string TimerText() const { return Parts().TxtSpecialOffersTimerInfo->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
