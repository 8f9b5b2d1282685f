/*
 * Builds the home view, its five screens and the matchmaking overlay as trees of game objects made
 * in code. A builder takes the scene being loaded, creates one root named after the scene's build
 * index, hangs images, texts and buttons below it and adds the component that drives them last,
 * when its parts exist. Register ties scene ids to these builders, so the scene manager decides
 * which one runs. Positions are offsets from the parent's centre on a 1080 by 1920 layout, with y
 * pointing up. The order of calls matters most in the home view, which stays inactive until it is
 * complete.
 */
#include "home/shell/HomeScenes.h"

#include "framework/Scenes.h"
#include "framework/widgets/TeamLogo.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeModalScenes.h"
#include "home/shell/HomeView.h"
#include "home/shell/HomeViewBuilder.h"
#include "home/shell/MainScreen.h"
#include "home/shell/matchmaking/MatchmakingOverlay.h"
#include "home/shell/NotificationBadge.h"
#include "home/shell/NotificationWidget.h"
#include "home/shell/SelectableButton.h"
#include "home/shell/ServerUpdateInfoView.h"
#include "home/shell/SlideShow.h"
#include "home/shell/ViewController.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::shell
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

constexpr float ScreenWidth = 1080.0f;
constexpr float ScreenHeight = 1920.0f;
// Five tabs share the bar's width, so a tab is 1080 / 5 = 216 units wide. The 5 here, the page
// count in BuildPager and the size of HomeView::TabNames have to change together.
constexpr float TabWidth = ScreenWidth / 5.0f;
constexpr float TabHeight = 200.0f;
const Color TabColor{0.16f, 0.2f, 0.3f, 1.0f};
const Color CurrentTabColor{0.95f, 0.6f, 0.1f, 1.0f};
const Color SceneBackdrop{0.05f, 0.07f, 0.12f, 0.95f};
// Above the home view, below the loading overlay and the shared dialogs.
constexpr int SceneOverlayOrder = 500;

// The scene buttons share the accent colour of the current tab. The result carries both the button
// and its label, so callers can hand either one to a screen's parts.
LabelledButton AddSceneButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, CurrentTabColor);
}

// Creates the sliding pages, one per home screen. BuildHomeView calls this while the root is still
// inactive, before the navigation bar is made.
void BuildPager(GameObject& root)
{
    GameObject& pager = Child(root, "SlideShow");
    // The pages are filled in before the pager wakes.
    pager.SetActive(false);
    Rect(pager, {0.0f, 0.0f}, {ScreenWidth, ScreenHeight});
    // The container is found by the name SlideShow itself publishes, so it has to be a direct
    // child of the pager under exactly that constant.
    Rect(Child(pager, SlideShow::SlidesContainerName), {0.0f, 0.0f}, {ScreenWidth, ScreenHeight});
    auto& show = pager.AddComponent<SlideShow>();
    for (int index = 0; index < 5; ++index)
    {
        GameObject& page = Child(pager, "Page" + std::to_string(index));
        SlideVo slide;
        // The screen ids must be consecutive from ShopScreen and in page order: page 0 gets
        // ShopScreen, page 2 gets ShopScreen + 2. Inserting another scene id between them would
        // make a page point at the wrong scene.
        slide.Scene = Scenes::ShopScreen + index;
        // The slide only refers to components that belong to the page object, so the page has to
        // outlive its entry in Slides.
        slide.ScreenContainer = &page.AddComponent<RectTransform>();
        slide.PageCanvas = &page.AddComponent<vexa::platform::CanvasGroup>();
        show.Slides.push_back(slide);
    }
    pager.SetActive(true);
}

// Builds one tab of the navigation bar. The index sets only its place, while the name is what
// HomeView and the hint lookup in BuildHomeView use to find it again.
void BuildTab(GameObject& bar, std::string_view name, int index)
{
    GameObject& tab = Child(bar, name);
    // Kept inactive until SetParts and SetColors have run, so that the button does not wake
    // without its images, label and colours.
    tab.SetActive(false);
    // Subtracting 2 centres the middle tab: index 0 lies at 216 * -2 = -432, index 2 at 0 and
    // index 4 at 432. With half a tab of 108 on either side, the row spans exactly -540 to 540.
    Rect(tab, {TabWidth * (static_cast<float>(index) - 2.0f), 0.0f}, {TabWidth, TabHeight});
    auto& background = tab.AddComponent<vexa::platform::Image>();
    GameObject& iconObject = Child(tab, "Icon");
    Rect(iconObject, {0.0f, SelectableButton::OrdinaryIconY}, {96.0f, 96.0f});
    auto& icon = iconObject.AddComponent<vexa::platform::Image>();
    // Icon, label and highlight all give up raycasts, which leaves the tab's background as the
    // graphic that receives the touch.
    icon.SetRaycastTarget(false);
    GameObject& labelObject = Child(tab, "Label");
    Rect(labelObject, {0.0f, -60.0f}, {TabWidth, 50.0f});
    auto& label = labelObject.AddComponent<vexa::platform::Text>();
    label.SetRaycastTarget(false);
    GameObject& highlightObject = Child(tab, "Highlight");
    Stretch(highlightObject);
    auto& highlight = highlightObject.AddComponent<vexa::platform::Image>();
    highlight.SetRaycastTarget(false);
    auto& button = tab.AddComponent<SelectableButton>();
    button.SetParts(&background, &icon, &label, &highlight);
    button.SetColors(TabColor, CurrentTabColor);
    tab.SetActive(true);
}

// Makes a 60 by 60 badge that lets touches through to the tab below. NotificationBadge is added
// after the group, image and label so that they are already there for it.
void AddBadge(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& badge = Child(parent, name);
    Rect(badge, position, {60.0f, 60.0f});
    badge.AddComponent<vexa::platform::CanvasGroup>();
    badge.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    AddText(badge, "TxtLabel", {0.0f, 0.0f}, {60.0f, 60.0f});
    badge.AddComponent<NotificationBadge>();
}

// The badges sit at the upper right corners of the shop, collection and team tabs.
void BuildNavigationBadges(GameObject& bar)
{
    GameObject& widget = Child(bar, "NotificationWidget");
    Stretch(widget);
    // The inset of 30 is half a badge, which puts the badge flush inside the tab's corner. For a
    // screen of value 0, x is -432 + 108 - 30 = -354, so the badge's right edge at -324 meets the
    // tab's edge; y is 100 - 30 = 70. The bar and this widget share a centre because the widget is
    // stretched over the bar.
    const auto corner = [](HomeScreens screen) {
        return Vector2{TabWidth * (static_cast<float>(screen) - 2.0f) + TabWidth / 2.0f - 30.0f,
                       TabHeight / 2.0f - 30.0f};
    };
    AddBadge(widget, NotificationWidget::SpecialOfferBadgeName, corner(HomeScreens::Shop));
    AddBadge(widget, NotificationWidget::CardUpgradesBadgeName, corner(HomeScreens::Collection));
    AddBadge(widget, NotificationWidget::DonatableBadgeName, corner(HomeScreens::Team));
    widget.AddComponent<NotificationWidget>();
}
}  // namespace

// Serves both the home view and the rematch view; the scene's build index names the root and
// decides whether the rematch controls are added.
void HomeScenes::BuildHomeView(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    // Nothing below the root should wake before the tree is whole, since HomeView depends on the
    // pager, the tabs and the hint. The matching SetActive(true) is the last step.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>();
    root.AddComponent<vexa::platform::CanvasGroup>();
    // The home background has no behaviour of its own.
    GameObject& background = Child(root, "BackgroundScroll");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    BuildPager(root);

    GameObject& bar = Child(root, "NavigationBar");
    // The bar's centre lies at -(1920 - 200) / 2 = -860, so its lower edge falls at -960, the
    // bottom of the layout.
    Rect(bar, {0.0f, -(ScreenHeight - TabHeight) / 2.0f}, {ScreenWidth, TabHeight});
    for (int index = 0; index < static_cast<int>(HomeView::TabNames.size()); ++index)
        BuildTab(bar, HomeView::TabNames[static_cast<std::size_t>(index)], index);
    BuildNavigationBadges(bar);
    GameObject& hint = Child(root, HomeView::NavigationHintName);
    Rect(hint, {0.0f, HomeView::HintRestY}, {80.0f, 80.0f});
    hint.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);

    auto& view = root.AddComponent<HomeView>();
    // Uses the screen's enum value as an index into TabNames, so the names must be in the order of
    // HomeScreens. A tab that is not found gives an empty handle instead of a failure.
    auto tabRect = [&bar](HomeScreens screen) {
        GameObject* tab = bar.FindChild(HomeView::TabNames[static_cast<std::size_t>(screen)]);
        return vexa::platform::Handle<RectTransform>(tab ? tab->GetComponent<RectTransform>() : nullptr);
    };
    // Has to come after the tabs are built, because the handles are looked up at once, and before
    // the root is activated.
    view.SetHintableElements(
        {{HintableElementKey::MainScreenButton, tabRect(HomeScreens::Main)},
         {HintableElementKey::CollectionScreenButton, tabRect(HomeScreens::Collection)}});
    // After the home view, so that their mediators register after its own.
    HomeViewBuilder::BuildHeader(root);
    if (scene.BuildIndex() == Scenes::RematchView) HomeViewBuilder::BuildRematchControls(root);
    root.SetActive(true);
}

// Leaves just a stretched root under the scene's name, for other code to fill.
void HomeScenes::BuildEmptyScreen(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
}

// Builds the main screen's widgets first and hands them over together when MainScreen is added. As
// the parts travel with AddComponent, the root need not be held inactive as in BuildHomeView.
void HomeScenes::BuildMainScreen(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    auto& userName = AddText(root, "TxtUserName", {0.0f, 700.0f}, {800.0f, 80.0f});
    auto& teamName = AddText(root, "TxtTeamName", {0.0f, 620.0f}, {800.0f, 60.0f});
    const LabelledButton user = AddSceneButton(root, "BtnUser", {-400.0f, 700.0f}, {160.0f, 160.0f});
    const LabelledButton battle = AddSceneButton(root, "BtnBattle", {0.0f, -300.0f}, {600.0f, 240.0f});
    GameObject& ring = Child(battle.Button.GetGameObject(), "BtnBattleRing");
    // The ring starts at the button's width but with no height, so it covers nothing until its
    // rect is resized. MainScreen receives the rect for that reason, not the image.
    RectTransform& ringRect = Rect(ring, {0.0f, 0.0f}, {600.0f, 0.0f});
    ring.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    GameObject& glow = Child(battle.Button.GetGameObject(), "BtnBattleHover");
    Stretch(glow);
    auto& glowImage = glow.AddComponent<vexa::platform::Image>();
    glowImage.SetRaycastTarget(false);
    // White with zero alpha: the glow is present from the start but invisible until its colour is
    // changed.
    glowImage.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    GameObject& logo = Child(root, "TeamLogo");
    Rect(logo, {-330.0f, 620.0f}, {80.0f, 80.0f});
    // The three layers must exist under these names before TeamLogo is added to their parent
    // below.
    for (const char* layer : {"ImgBg", "ImgIconL1", "ImgIconL2"})
    {
        GameObject& image = Child(logo, layer);
        Stretch(image);
        image.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    }
    auto& teamLogo = logo.AddComponent<TeamLogo>();
    GameObject& secondary = Child(root, "SecondaryUi");
    Stretch(secondary);
    // One group covers the news, challenge and leaderboard buttons, so they can be treated as a
    // unit while the user and battle buttons stay outside it.
    auto& secondaryGroup = secondary.AddComponent<vexa::platform::CanvasGroup>();
    const LabelledButton news = AddSceneButton(secondary, "BtnNews", {-400.0f, 300.0f}, {160.0f, 160.0f});
    const LabelledButton challenge =
        AddSceneButton(secondary, "BtnChallenge", {400.0f, 300.0f}, {160.0f, 160.0f});
    const LabelledButton leaderBoard =
        AddSceneButton(secondary, "BtnLeaderBoard", {400.0f, 100.0f}, {160.0f, 160.0f});
    GameObject& badge = Child(root, "NotificationBadge");
    // Sits on the upper right corner of BtnUser: that button is centred at (-400, 700) and 160
    // wide, so its corner is at (-320, 780). Unlike AddBadge, no NotificationBadge is added;
    // MainScreen gets the object, group and label itself.
    Rect(badge, {-330.0f, 780.0f}, {60.0f, 60.0f});
    auto& badgeGroup = badge.AddComponent<vexa::platform::CanvasGroup>();
    badge.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    auto& badgeLabel = AddText(badge, "TxtLabel", {0.0f, 0.0f}, {60.0f, 60.0f});
    GameObject& hint = Child(root, "Hint");
    Rect(hint, {0.0f, -100.0f}, {80.0f, 80.0f});
    hint.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    hint.SetActive(false);
    GameObject& notice = Child(root, "ServerUpdateInfo");
    Rect(notice, {0.0f, 100.0f}, {900.0f, 200.0f});
    notice.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    AddText(notice, "TxtTitle", {0.0f, 60.0f}, {860.0f, 60.0f});
    AddText(notice, "TxtInfo", {0.0f, -20.0f}, {860.0f, 120.0f});
    notice.AddComponent<ServerUpdateInfoView>();
    HomeModalScenes::AddTutorialProgressionWidget(root);
    // Added last, when all the parts exist. Designated initialisers must follow the order in which
    // MainScreenParts declares its fields, so a new part goes in at the matching place.
    root.AddComponent<MainScreen>(MainScreenParts{.TxtUserName = userName,
                                                  .TxtTeamName = teamName,
                                                  .BtnUser = user.Button,
                                                  .BtnBattle = battle.Button,
                                                  .TxtBattle = battle.Label,
                                                  .BtnBattleRing = ringRect,
                                                  .BtnBattleHover = glowImage,
                                                  .TeamLogo = teamLogo,
                                                  .SecondaryUi = secondaryGroup,
                                                  .BtnNews = news.Button,
                                                  .BtnChallenge = challenge.Button,
                                                  .BtnLeaderBoard = leaderBoard.Button,
                                                  .TxtLeaderBoard = leaderBoard.Label,
                                                  .NotificationBadge = badge,
                                                  .NotificationBadgeGroup = badgeGroup,
                                                  .TxtNotificationBadge = badgeLabel,
                                                  .Hint = hint});
}

// Builds the waiting screen of matchmaking, with its own canvas so that it can be sorted above the
// home view.
void HomeScenes::BuildMatchmakingOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(SceneOverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    root.AddComponent<vexa::platform::Image>().SetColor(SceneBackdrop);
    GameObject& loading = Child(root, "ImgLoading");
    Rect(loading, {0.0f, 300.0f}, {300.0f, 300.0f});
    auto& loadingImage = loading.AddComponent<vexa::platform::Image>();
    loadingImage.SetRaycastTarget(false);
    auto& info = AddText(root, "TxtInfo", {0.0f, 0.0f}, {900.0f, 80.0f});
    auto& tips = AddText(root, "TxtTips", {0.0f, -150.0f}, {900.0f, 200.0f});
    const LabelledButton pve = AddSceneButton(root, "BtnPve", {0.0f, -450.0f}, {600.0f, 140.0f});
    // A child of the button, so its offset counts from the button's centre: -450 - 100 = -550 on
    // the overlay. With a height of 60 it begins at -520, right at the button's lower edge.
    auto& trophies = AddText(pve.Button.GetGameObject(), "TxtPveTrophies", {0.0f, -100.0f}, {600.0f, 60.0f});
    const LabelledButton cancel = AddSceneButton(root, "BtnCancel", {0.0f, -700.0f}, {600.0f, 140.0f});
    root.AddComponent<MatchmakingOverlay>(MatchmakingOverlayParts{.ImgLoading = loadingImage,
                                                                  .TxtInfo = info,
                                                                  .TxtTips = tips,
                                                                  .BtnPve = pve.Button,
                                                                  .TxtPve = pve.Label,
                                                                  .TxtPveTrophies = trophies,
                                                                  .BtnCancel = cancel.Button,
                                                                  .TxtCancel = cancel.Label});
}

// Unlike the other builders this one creates no scene root; it attaches to an object that the
// caller already has.
void HomeScenes::BuildHomePlaceholder(GameObject& homeContextView)
{
    GameObject& placeholder = Child(homeContextView, "ViewController");
    Stretch(placeholder);
    placeholder.AddComponent<ViewController>();
}

// Must run before one of these scenes is requested by id.
void HomeScenes::Register(vexa::platform::SceneManager& scenes)
{
    // The builders name their roots through the same NameOf lookup, which keeps a scene's
    // registered name and its root's name equal.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    for (std::int32_t id :
         {Scenes::ShopScreen, Scenes::CollectionScreen, Scenes::GarageScreen, Scenes::TeamScreen})
        scenes.RegisterScene(id, name(id), &HomeScenes::BuildEmptyScreen);
    scenes.RegisterScene(Scenes::MainScreen, name(Scenes::MainScreen), &HomeScenes::BuildMainScreen);
    scenes.RegisterScene(Scenes::MatchmakingOverlay, name(Scenes::MatchmakingOverlay),
                         &HomeScenes::BuildMatchmakingOverlay);
    // The rematch view is the home view with the rematch controls.
    scenes.RegisterScene(Scenes::HomeView, name(Scenes::HomeView), &HomeScenes::BuildHomeView);
    // Both ids share one builder, which tells them apart by the scene's build index.
    scenes.RegisterScene(Scenes::RematchView, name(Scenes::RematchView), &HomeScenes::BuildHomeView);
    HomeModalScenes::Register(scenes);
}

}  // namespace vexa::game::home::shell
