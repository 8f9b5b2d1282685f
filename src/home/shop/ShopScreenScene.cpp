/*
 * Builds the object tree of the shop screen and ends by adding a ShopScreen that gets the built
 * components as its parts. Build goes top down under an inactive root: the locked panel, the
 * scroll view, then inside its content the banner, the daily offers, the boosters and three
 * sections of fixed tiles. ShopTiles makes the insides of the tiles and rows; the helpers here
 * size the sections and anchor the containers. The containers all start at the content's top edge
 * and are spread out later by ShopScreen::UpdateView.
 */
#include "home/shop/ShopScreenScene.h"

#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "home/shop/CreditOfferItem.h"
#include "home/shop/DailyOffersItemView.h"
#include "home/shop/PremiumOfferItem.h"
#include "home/shop/ShopBoosterView.h"
#include "home/shop/ShopScreen.h"
#include "home/shop/ShopTiles.h"
#include "home/shop/SpecialShopOfferItem.h"
#include "home/shop/ToolboxOfferItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace vexa::game::home::shop
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// AddTileRow in ShopTiles.cpp has its own constant of the same value: change both, or these
// sections and the daily and booster rows no longer have the same width.
constexpr float Gap = 30.0f;
// Three tiles and the two gaps between them, with no outer margin: the outer tiles end flush with
// the container's sides.
constexpr float SectionWidth = 3.0f * ShopTiles::TileSize.x + 2.0f * Gap;
// Measured from the centre, the tiles sit at -60, so of the extra 160 there are 20 below them and
// 140 above for the headings.
constexpr float SectionHeight = 160.0f + ShopTiles::TileSize.y;

// Hangs the rectangle from the top of its parent by its own top edge, where the stack places it.
RectTransform& TopAnchored(RectTransform& rect)
{
    // Both anchors on one point keep the size set before. With the pivot on the top edge, an
    // anchored y of -300 puts the top 300 below the parent's top, the form in which
    // ShopScreenRules::Layout returns its tops.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Drops the position given to the builder, which was meant for the former anchors.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// The component's own object must have a RectTransform, as the result is dereferenced; AddTileRow
// gives one to both views this is used on.
RectTransform& RectOf(const vexa::platform::Component& component)
{
    return *component.GetGameObject().GetComponent<RectTransform>();
}

// A section of three fixed tiles under its label.
template <typename TTile, typename TBuild>
std::array<TTile*, 3> AddTiles(GameObject& section, TBuild build)
{
    std::array<TTile*, 3> tiles{};
    for (std::size_t index = 0; index < tiles.size(); ++index)
    {
        // Index 0, 1 and 2 become -1, 0 and 1, so the middle tile sits at x 0. The subtraction is
        // done in float because 0 - 1 in std::size_t would wrap.
        const float x = (static_cast<float>(index) - 1.0f) * (ShopTiles::TileSize.x + Gap);
        // Keeps the address of the result, so build must return a reference to a component that
        // lives on in the section.
        tiles[index] = &build(section, Vector2{x, -60.0f});
    }
    return tiles;
}

// Carries references to components on the scene's objects from AddSection to the parts list in
// Build.
struct Section
{
    RectTransform& Container;
    vexa::platform::Text& Label;
};

Section AddSection(GameObject& content, std::string_view name, std::string_view labelName)
{
    GameObject& root = Child(content, name);
    RectTransform& container = TopAnchored(Rect(root, {0.0f, 0.0f}, {SectionWidth, SectionHeight}));
    auto& label = AddText(root, labelName, {0.0f, 220.0f}, {SectionWidth, 60.0f}, 36.0f);
    return {container, label};
}
}  // namespace

void ShopScreenScene::Build(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    // Inactive until the end of Build, so nothing in the tree is active before ShopScreen has all
    // its parts.
    root.SetActive(false);
    Stretch(root);

    GameObject& locked = Child(root, "ContLocked");
    Rect(locked, {0.0f, 0.0f}, {900.0f, 400.0f});
    // The panel and the scroll view are siblings with a group each, so either can be hidden
    // without touching the other.
    auto& lockedGroup = locked.AddComponent<vexa::platform::CanvasGroup>();
    auto& requirement = AddText(locked, "TxtRequirement", {0.0f, 0.0f}, {860.0f, 300.0f}, 40.0f);

    GameObject& scrollObject = Child(root, "ScrollRect");
    Rect(scrollObject, {0.0f, 40.0f}, {1080.0f, ViewHeight});
    // The mask clips to the image on its own object, so the image has to exist although it is
    // never seen.
    scrollObject.AddComponent<vexa::platform::Image>().SetColor(vexa::platform::Color::Clear());
    scrollObject.AddComponent<vexa::platform::Mask>().SetShowMaskGraphic(false);
    auto& contentGroup = scrollObject.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& content = Child(scrollObject, "Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    // Stretched over the view's width with no height of its own until UpdateView sizes it. The top
    // pivot makes it grow downwards, and a positive y scrolls down: at y 500 the view shows 500 to
    // 1600 of the content, as ShopScreenRules::ScrollTarget reckons.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& scroll = scrollObject.AddComponent<vexa::platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);

    GameObject& special = Child(content, "ContSpecialOffer");
    TopAnchored(Rect(special, {0.0f, 0.0f}, ShopTiles::BannerSize));
    // Covers the banner and the three texts around it; ShopScreen::BannerShown reads this group's
    // alpha.
    auto& specialGroup = special.AddComponent<vexa::platform::CanvasGroup>();
    // The item fills its equally large container, so the texts below share its coordinates: the
    // timer at -180 is midway between the last row at -90 and the purchase button at -270.
    SpecialShopOfferItem& banner = ShopTiles::BuildSpecialShopOfferItem(special, {0.0f, 0.0f});
    auto& specialLabel = AddText(special, "TxtSpecialOfferLabel", {-250.0f, 380.0f}, {500.0f, 50.0f}, 32.0f);
    auto& specialInfo = AddText(special, "TxtSpecialOffersInfo", {250.0f, 380.0f}, {500.0f, 50.0f}, 28.0f);
    auto& specialTimer =
        AddText(special, "TxtSpecialOffersTimerInfo", {0.0f, -180.0f}, {900.0f, 50.0f}, 28.0f);

    DailyOffersItemView& daily = ShopTiles::BuildDailyOffersItemView(content, {0.0f, 0.0f});
    TopAnchored(RectOf(daily));
    ShopBoosterView& boosters = ShopTiles::BuildShopBoosterView(content, {0.0f, 0.0f});
    TopAnchored(RectOf(boosters));
    // Must be the name BuildShopBoosterView gives its info line, as the result is dereferenced.
    // ShopBoosterView and ShopScreen then hold the same text.
    GameObject* boosterInfoObject = boosters.GetGameObject().FindChild("TxtBoosterInfo");
    auto& boosterInfo = *boosterInfoObject->GetComponent<vexa::platform::Text>();

    const Section toolbox = AddSection(content, "ToolboxShopOfferContainer", "TxtToolboxOffersLabel");
    auto& toolboxInfo = AddText(toolbox.Container.GetGameObject(), "TxtToolboxOffersInfo", {0.0f, 170.0f},
                                {SectionWidth, 50.0f}, 26.0f);
    // The lambda spells out its reference return type: a deduced one would be a value, whose
    // address AddTiles cannot take.
    const auto toolboxTiles = AddTiles<ToolboxOfferItem>(
        toolbox.Container.GetGameObject(), [](GameObject& parent, Vector2 at) -> ToolboxOfferItem& {
            return ShopTiles::BuildToolboxOfferItem(parent, at);
        });
    const Section premium = AddSection(content, "PremiumShopOfferContainer", "TxtPremiumOffersLabel");
    const auto premiumTiles = AddTiles<PremiumOfferItem>(
        premium.Container.GetGameObject(), [](GameObject& parent, Vector2 at) -> PremiumOfferItem& {
            return ShopTiles::BuildPremiumOfferItem(parent, at);
        });
    const Section credits = AddSection(content, "CreditsShopOfferContainer", "TxtCreditOffersLabel");
    const auto creditTiles = AddTiles<CreditOfferItem>(
        credits.Container.GetGameObject(), [](GameObject& parent, Vector2 at) -> CreditOfferItem& {
            return ShopTiles::BuildCreditOfferItem(parent, at);
        });

    // Designated initializers must follow the order in which ShopScreenParts declares its members.
    // The tiles are numbered from left to right.
    root.AddComponent<ShopScreen>(ShopScreenParts{.SpecialOfferItem = banner,
                                                  .ContSpecialOffer = specialGroup,
                                                  .ToolboxOffer0 = *toolboxTiles[0],
                                                  .ToolboxOffer1 = *toolboxTiles[1],
                                                  .ToolboxOffer2 = *toolboxTiles[2],
                                                  .PremiumOffer0 = *premiumTiles[0],
                                                  .PremiumOffer1 = *premiumTiles[1],
                                                  .PremiumOffer2 = *premiumTiles[2],
                                                  .CreditOffer0 = *creditTiles[0],
                                                  .CreditOffer1 = *creditTiles[1],
                                                  .CreditOffer2 = *creditTiles[2],
                                                  .DailyOffers = daily,
                                                  .BoosterOffers = boosters,
                                                  .ToolboxShopOfferContainer = toolbox.Container,
                                                  .PremiumShopOfferContainer = premium.Container,
                                                  .CreditsShopOfferContainer = credits.Container,
                                                  .TxtSpecialOfferLabel = specialLabel,
                                                  .TxtSpecialOffersInfo = specialInfo,
                                                  .TxtSpecialOffersTimerInfo = specialTimer,
                                                  .TxtToolboxOffersLabel = toolbox.Label,
                                                  .TxtToolboxOffersInfo = toolboxInfo,
                                                  .TxtBoosterOffersInfo = boosterInfo,
                                                  .TxtPremiumOffersLabel = premium.Label,
                                                  .TxtCreditOffersLabel = credits.Label,
                                                  .ContLocked = lockedGroup,
                                                  .TxtRequirement = requirement,
                                                  .ScrollRect = scroll,
                                                  .ContContent = contentGroup});
    root.SetActive(true);
}

}  // namespace vexa::game::home::shop
