/*
 * Builds the header and the rematch controls in code, as object trees under a given home view,
 * laid out in 1080 by 1920 units. Both methods create and place their objects first, then attach
 * one view component that receives the parts together. The arithmetic on the view height takes
 * positions from the parent's centre, with y pointing up. The methods share constants and helpers
 * but no state, so neither needs the other to have run.
 */
#include "home/shell/HomeViewBuilder.h"

#include "framework/views/UiBuilder.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeHeaderView.h"
#include "home/shell/RematchControlsView.h"
#include "home/shell/SelectableButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace vexa::game::home::shell
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;

constexpr float ViewWidth = 1080.0f;
constexpr float ViewHeight = 1920.0f;
constexpr float ViewTabHeight = 200.0f;
const vexa::platform::Color ViewButtonColor{0.16f, 0.2f, 0.3f, 1.0f};
const vexa::platform::Color CurrentColor{0.95f, 0.6f, 0.1f, 1.0f};

// Adds a plain Button, not a SelectableButton, so HomeView's search for its tabs passes over the
// objects made here.
vexa::platform::Button& AddViewButton(GameObject& parent, std::string_view name, Vector2 position,
                                      Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(ViewButtonColor);
    return object.AddComponent<vexa::platform::Button>();
}

// A token that flies to its icon; it starts transparent and fades in.
GameObject& AddTokenTemplate(GameObject& parent, std::string_view name)
{
    // Two things hide the token, its zero alpha and its inactive object, so showing one takes both
    // activating it and raising the alpha.
    vexa::platform::Image& image = AddImage(parent, name, {0.0f, 0.0f}, {60.0f, 60.0f});
    image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

SelectableButton& AddTab(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& tab = Child(parent, name);
    Rect(tab, position, {300.0f, 110.0f});
    auto& background = tab.AddComponent<vexa::platform::Image>();
    auto& label = AddText(tab, "Label", {0.0f, 0.0f}, {300.0f, 110.0f});
    auto& button = tab.AddComponent<SelectableButton>();
    // A tab made here has only a background and a label; the second and fourth parts are passed as
    // null.
    button.SetParts(&background, nullptr, &label, nullptr);
    button.SetColors(ViewButtonColor, CurrentColor);
    return button;
}
}  // namespace

void HomeViewBuilder::BuildHeader(GameObject& homeView)
{
    GameObject& header = Child(homeView, "HomeHeader");
    // Lines up the header's top edge with the view's. If the height were 200, the centre would lie
    // at (1920 - 200) / 2 = 860 and the header would reach from 760 to 960.
    Rect(header, {0.0f, (ViewHeight - HomeConstants::HeaderHeight) / 2.0f},
         {ViewWidth, HomeConstants::HeaderHeight});
    header.AddComponent<vexa::platform::CanvasGroup>();

    auto& experience = AddViewButton(header, "BtnExperience", {-360.0f, 0.0f}, {320.0f, 110.0f});
    GameObject& experienceObject = experience.GetGameObject();
    auto& experienceIcon =
        AddImage(experienceObject, "IconExperiencePoints", {-130.0f, 0.0f}, {90.0f, 90.0f});
    // A child of the icon rather than of the button, so the level number follows when the icon
    // moves.
    auto& level = AddText(experienceIcon.GetGameObject(), "TxtPlayerLevel", {0.0f, 0.0f}, {90.0f, 90.0f});
    // Has the same place and size as the icon but is its sibling, so the header view can handle
    // the two separately. The symbols of both currencies follow the same pattern.
    auto& xpSymbol = AddImage(experienceObject, "XpSymbol", {-130.0f, 0.0f}, {90.0f, 90.0f});
    auto& bar = AddImage(experienceObject, "ImgLevelFill", {40.0f, -30.0f}, {220.0f, 20.0f});
    auto& experiencePoints =
        AddText(experienceObject, "TxtExperiencePoints", {40.0f, 15.0f}, {220.0f, 50.0f});

    auto& credits = AddViewButton(header, "BtnCredits", {-10.0f, 0.0f}, {300.0f, 110.0f});
    auto& creditsIcon =
        AddImage(credits.GetGameObject(), "IconSoftCurrency", {-110.0f, 0.0f}, {80.0f, 80.0f});
    auto& creditsSymbol =
        AddImage(credits.GetGameObject(), "SoftCurrencySymbol", {-110.0f, 0.0f}, {80.0f, 80.0f});
    auto& creditsAmount =
        AddText(credits.GetGameObject(), "TxtAmountSoftCurrency", {40.0f, 0.0f}, {200.0f, 60.0f});

    auto& antimatter = AddViewButton(header, "BtnAntimatter", {310.0f, 0.0f}, {260.0f, 110.0f});
    auto& antimatterIcon =
        AddImage(antimatter.GetGameObject(), "IconHardCurrency", {-90.0f, 0.0f}, {80.0f, 80.0f});
    auto& antimatterSymbol =
        AddImage(antimatter.GetGameObject(), "HardCurrencySymbol", {-90.0f, 0.0f}, {80.0f, 80.0f});
    auto& antimatterAmount =
        AddText(antimatter.GetGameObject(), "TxtAmountHardCurrency", {40.0f, 0.0f}, {160.0f, 60.0f});

    auto& settings = AddViewButton(header, "BtnSettings", {485.0f, 0.0f}, {100.0f, 100.0f});

    // The tokens come from the middle of the screen.
    GameObject& spawn = Child(header, "CurrencySpawn");
    // The offset counts from the header's centre, not the screen's, hence 1920 / 2 = 960 units
    // downwards. Moving the header moves this point with it.
    Rect(spawn, {0.0f, -(ViewHeight / 2.0f)}, {10.0f, 10.0f});
    GameObject& templates = Child(header, "Tokens");
    Rect(templates, {0.0f, 0.0f}, {10.0f, 10.0f});
    GameObject& softToken = AddTokenTemplate(templates, "SoftCurrency");
    GameObject& hardToken = AddTokenTemplate(templates, "HardCurrency");
    GameObject& expToken = AddTokenTemplate(templates, "Exp");
    auto& expUnit = AddText(expToken, "TxtExpUnit", {0.0f, 0.0f}, {60.0f, 60.0f});

    // Comes last because it takes the parts built above. Designated initializers must keep the
    // order in which HomeHeaderViewParts declares its members, so a reordering there has to be
    // repeated here.
    header.AddComponent<HomeHeaderView>(
        HomeHeaderViewParts{.TxtAmountHardCurrency = antimatterAmount,
                            .IconHardCurrency = antimatterIcon.GetGameObject(),
                            .TxtAmountSoftCurrency = creditsAmount,
                            .IconSoftCurrency = creditsIcon.GetGameObject(),
                            .ImgLevelFill = bar.GetGameObject(),
                            .TxtExperiencePoints = experiencePoints,
                            .IconExperiencePoints = experienceIcon.GetGameObject(),
                            .TxtPlayerLevel = level,
                            .BtnAntimatter = antimatter,
                            .BtnExperience = experience,
                            .BtnCredits = credits,
                            .BtnSettings = settings,
                            .CurrencySpawn = spawn,
                            .SoftCurrency = softToken,
                            .HardCurrency = hardToken,
                            .Exp = expToken,
                            .TxtExpUnit = expUnit,
                            .SoftCurrencySymbol = creditsSymbol.GetGameObject(),
                            .HardCurrencySymbol = antimatterSymbol.GetGameObject(),
                            .XpSymbol = xpSymbol.GetGameObject()});
}

void HomeViewBuilder::BuildRematchControls(GameObject& homeView)
{
    GameObject& controls = Child(homeView, "RematchControls");
    // The tab bar's centre is at -(1920 - 200) / 2 = -860. Adding its height of 200 and half of
    // this panel's 360 gives -480, so the panel spans -660 to -300 and its lower edge stays 100
    // above the bar's top at -760. A change to the panel's height needs the 180 adjusted as well.
    Rect(controls, {0.0f, -(ViewHeight - ViewTabHeight) / 2.0f + ViewTabHeight + 180.0f},
         {ViewWidth, 360.0f});
    // Caption and time share one row: the caption spans x from -450 to 50 and the time from 50 to
    // 350, so widening either about its centre makes them overlap.
    auto& caption = AddText(controls, "TxtRemainingTimeLabel", {-200.0f, 120.0f}, {500.0f, 60.0f});
    auto& remaining = AddText(controls, "TxtRemainingTime", {200.0f, 120.0f}, {300.0f, 60.0f});
    auto& status = AddText(controls, "TxtGetReadyLabel", {0.0f, 50.0f}, {900.0f, 60.0f});
    auto& ready = AddViewButton(controls, "BtnReady", {0.0f, -40.0f}, {500.0f, 110.0f});
    auto& readyLabel = AddText(ready.GetGameObject(), "TxtButtonLabel", {0.0f, 0.0f}, {500.0f, 110.0f});
    // Tabs are 300 wide, so centres at -160 and 160 leave a gap of 20. Their names must differ
    // from HomeView::TabNames: they are SelectableButtons below the home view, and one called
    // BtnGarage could take the slot of the bar's own tab in HomeView::Awake.
    auto& collection = AddTab(controls, "BtnCollectionScreen", {-160.0f, -150.0f});
    auto& garage = AddTab(controls, "BtnGarageScreen", {160.0f, -150.0f});
    controls.AddComponent<RematchControlsView>(RematchControlsViewParts{.TxtRemainingTime = remaining,
                                                                        .BtnReady = ready,
                                                                        .TxtButtonLabel = readyLabel,
                                                                        .TxtGetReadyLabel = status,
                                                                        .TxtRemainingTimeLabel = caption,
                                                                        .BtnCollectionScreen = collection,
                                                                        .BtnGarageScreen = garage});
}

}  // namespace vexa::game::home::shell
