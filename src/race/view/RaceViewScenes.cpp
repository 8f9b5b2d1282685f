/*
 * Builds the race scenes in code: object trees, positions, sizes and view components. Register
 * ties scene ids to builder functions, and a builder receives the scene it has to fill. The HUD
 * builders share one pattern: create the parts first, then add the view component and pass it the
 * references. Sibling order matters as well, because later children lie above earlier ones. Many
 * parts start disabled, inactive or transparent and stay so until their view shows them.
 */
#include "race/view/RaceViewScenes.h"

#include "framework/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/TutorialOverlayScene.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceBootstrap.h"
#include "race/view/CameraComponent.h"
#include "race/view/CameraController.h"
#include "race/view/ConnectivityIndicatorView.h"
#include "race/view/EmoticonCatalogue.h"
#include "race/view/EmoticonWidget.h"
#include "race/view/HeaderView.h"
#include "race/view/LapToken.h"
#include "race/view/LatencyIndicatorView.h"
#include "race/view/OpponentEmoticonView.h"
#include "race/view/PitStopView.h"
#include "race/view/PowerUpActivityWidget.h"
#include "race/view/PowerUpSlot.h"
#include "race/view/PowerUpsView.h"
#include "race/view/RaceOverlayScenes.h"
#include "race/view/RaceSetupView.h"
#include "race/view/RaceTutorialStepOverlays.h"
#include "race/view/RaceView.h"
#include "race/view/RaceViewBindings.h"
#include "race/view/SectionHighlighterView.h"
#include "race/view/debug/PowerUpsDashboard.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;

// Above the Home views, below the loading overlay and the shared dialogs.
constexpr int ViewOverlayOrder = 500;
constexpr const char* PowerUpSlotNamePrefix = "BtnPowerUpSlot";
// The slots get the indices 0 to 2. AddPowerUpSlot centres the row on index 1, so a different
// count also needs a different position formula there.
constexpr std::int32_t PowerUpSlotCount = 3;
constexpr vexa::platform::Color TrackBackground{0.08f, 0.1f, 0.14f, 1.0f};

// Takes the root's name from the scene's build index, so one builder can serve several scenes and
// still give each root its own name, as BuildTrack does for the tracks.
GameObject& SceneRoot(vexa::platform::Scene& scene)
{
    return *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
}

// An image that takes no touch.
// An image whose width grows rightwards from `left`.
vexa::platform::Image& AddBar(GameObject& parent, std::string_view name, float left, float y, float width,
                              float height)
{
    vexa::platform::Image& image = AddImage(parent, name, {0.0f, 0.0f}, {width, height});
    vexa::platform::RectTransform& rect =
        *image.GetGameObject().GetComponent<vexa::platform::RectTransform>();
    // With the pivot at x 0 the anchored position marks the left edge, so a change of width moves
    // only the right edge. A bar at left -250 with width 500 covers -250 to 250. With a centred
    // pivot it would grow to both sides.
    rect.SetPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({left, y});
    return image;
}

// Adds an object whose whole subtree fades through one alpha. An alpha of 0 hides the content but
// leaves the object active, so its view can fade it in without activating it first.
vexa::platform::CanvasGroup& AddGroup(GameObject& parent, std::string_view name, Vector2 position,
                                      Vector2 size, float alpha)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& group = object.AddComponent<vexa::platform::CanvasGroup>();
    group.SetAlpha(alpha);
    return group;
}

// The track's effects the header plays: the last lap's atmosphere, the finish line and the fireworks.
void AddTrackEffects(GameObject& root)
{
    for (const std::string_view tag :
         {HeaderView::LastLapAtmoTag, HeaderView::FinishLineTag, HeaderView::FireworksTag})
    {
        // HeaderView's own constants serve as both name and tag. The effects are built in the
        // track scene while the header is built in the HUD scene, so no reference is passed
        // between them and the tags must stay in step with HeaderView.
        GameObject& effect = Child(root, tag);
        effect.SetTag(std::string(tag));
        effect.AddComponent<vexa::platform::ParticleSystem>();
    }
}

// Creates the header's parts from the screen's edges to its middle and hands them to HeaderView at
// the end. The texts stay without content here; filling them is left to the view.
void BuildHeader(GameObject& hud)
{
    GameObject& header = Child(hud, "Header");
    Stretch(header);
    vexa::platform::Image& countdown = AddImage(header, "ImgCountdown", {0.0f, 100.0f}, {300.0f, 300.0f});
    // Only the image component is turned off, so the object stays in place and the countdown
    // appears as soon as the image is enabled.
    countdown.SetEnabled(false);
    vexa::platform::Text& lap = AddText(header, "TxtCurrentLap", {-780.0f, 470.0f}, {280.0f, 90.0f}, 54.0f);
    vexa::platform::Text& position =
        AddText(header, "TxtCurrentPosition", {780.0f, 470.0f}, {280.0f, 110.0f}, 54.0f);
    vexa::platform::Text& eliminationLabel =
        AddText(header, "TxtEliminationDelayLabel", {0.0f, 440.0f}, {700.0f, 50.0f}, 36.0f);
    vexa::platform::Text& elimination =
        AddText(header, "TxtEliminationDelay", {0.0f, 385.0f}, {300.0f, 60.0f}, 48.0f);
    GameObject& tokens = Child(header, "ContLapTokens");
    Rect(tokens, {-780.0f, 390.0f}, {280.0f, 70.0f});
    // The tokens stand at x -90, 0 and 90; at 70 wide that leaves a gap of 20 between them. Their
    // names count from 1, so index 0 becomes "ImgLapToken1". Three tokens are built whatever the
    // lap count of the race is.
    for (int lapIndex = 0; lapIndex < 3; ++lapIndex)
    {
        vexa::platform::Image& token =
            AddImage(tokens, "ImgLapToken" + std::to_string(lapIndex + 1),
                     {-90.0f + 90.0f * static_cast<float>(lapIndex), 0.0f}, {70.0f, 70.0f});
        // LapToken sits on the same object as the image it is given.
        token.GetGameObject().AddComponent<LapToken>(token);
    }
    // The status panel and the best-lap canvas below both start at alpha 0. Their texts are
    // children of the group, so fading the group fades the text with it.
    vexa::platform::CanvasGroup& status =
        AddGroup(header, "PnlStatus", {0.0f, 260.0f}, {900.0f, 120.0f}, 0.0f);
    vexa::platform::Text& statusText =
        AddText(status.GetGameObject(), "TxtStatus", {0.0f, 0.0f}, {900.0f, 120.0f}, 72.0f);
    vexa::platform::CanvasGroup& bestLap =
        AddGroup(header, "BestLapCanvas", {0.0f, 150.0f}, {700.0f, 100.0f}, 0.0f);
    vexa::platform::Text& bestLapCaption =
        AddText(bestLap.GetGameObject(), "TxtBestLap", {0.0f, 0.0f}, {700.0f, 100.0f}, 48.0f);
    vexa::platform::Image& bestLapToken = AddImage(header, "ImgBestLapToken", {0.0f, 150.0f}, {70.0f, 70.0f});
    // Starts fully transparent and at double scale, so the 70 by 70 token first measures 140 by
    // 140. It is a child of the header and not of the best-lap canvas, so the canvas's alpha does
    // not affect it.
    bestLapToken.SetColor(ColorConstants::Clear);
    bestLapToken.GetGameObject().GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    std::vector<vexa::platform::Sprite> digits;
    // The position in the vector equals the digit: digits[3] is "img_countdown_3" and digits[0] is
    // "img_countdown_0". The loop includes 3, which makes four sprites. Leaving one out would
    // shift the digits after it.
    for (int digit = 0; digit <= 3; ++digit)
        digits.push_back({"img_countdown_" + std::to_string(digit), {300.0f, 300.0f}});
    // The view is added last because it takes the finished parts. Designated initialisers must
    // follow the order in which HeaderViewParts declares its fields, so a new field goes in the
    // same place in both. The sprites are moved in, and the local vector is not used afterwards.
    header.AddComponent<HeaderView>(HeaderViewParts{.ImgCountdown = countdown,
                                                    .TxtCurrentLap = lap,
                                                    .TxtCurrentPosition = position,
                                                    .TxtEliminationDelayLabel = eliminationLabel,
                                                    .TxtEliminationDelay = elimination,
                                                    .ContLapTokens = tokens,
                                                    .PnlStatus = status,
                                                    .TxtStatus = statusText,
                                                    .TxtBestLap = bestLapCaption,
                                                    .BestLapCanvas = bestLap,
                                                    .BestLapToken = bestLapToken},
                                    std::move(digits));
}

// Gives the button an image without a sprite; picture and caption are up to the caller or the
// view. The image keeps its raycast setting, unlike the purely decorative images that switch
// theirs off.
vexa::platform::Button& AddViewButton(GameObject& parent, std::string_view name, Vector2 position,
                                      Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>();
    return object.AddComponent<vexa::platform::Button>();
}

// The slots keep their names "BtnPowerUpSlot0" to "BtnPowerUpSlot2": scripts tap them by name.
PowerUpSlot& AddPowerUpSlot(GameObject& slots, std::int32_t index)
{
    GameObject& slot = Child(slots, std::string(PowerUpSlotNamePrefix) + std::to_string(index));
    // Index 0 lands at x -300, index 1 at 0 and index 2 at 300. With a width of 240 the gaps are
    // 60, and the row spans -420 to 420 inside the 900 wide container.
    Rect(slot, {300.0f * static_cast<float>(index - 1), 0.0f}, {240.0f, 240.0f});
    auto& background = slot.AddComponent<vexa::platform::Image>();
    // The children are layered in the order they are added: the icons lie at the bottom, the
    // radial overlay and the blocked mark cover them, and the battery and the cost come last, so
    // they stay readable above the overlay.
    vexa::platform::Image& icon = AddImage(slot, "ImgIcon", {0.0f, 10.0f}, {160.0f, 160.0f});
    vexa::platform::Image& secondary = AddImage(slot, "ImgIconSecondary", {70.0f, 70.0f}, {80.0f, 80.0f});
    secondary.SetEnabled(false);
    vexa::platform::Image& overlay = AddImage(slot, "ImgOverlay", {0.0f, 0.0f}, {240.0f, 240.0f});
    overlay.SetType(vexa::platform::ImageType::Filled);
    overlay.SetFillMethod(vexa::platform::FillMethod::Radial360);
    // A fill amount of 0 draws nothing, so the slot starts uncovered. Raising the amount towards 1
    // sweeps the overlay round the slot.
    overlay.SetFillAmount(0.0f);
    vexa::platform::Image& blocked = AddImage(slot, "ImgBlocked", {0.0f, 0.0f}, {240.0f, 240.0f});
    blocked.SetEnabled(false);
    vexa::platform::Image& selected = AddImage(slot, "ImgSelected", {0.0f, 0.0f}, {260.0f, 260.0f});
    selected.SetEnabled(false);
    vexa::platform::Image& battery = AddImage(slot, "ImgBattery", {-80.0f, -90.0f}, {40.0f, 40.0f});
    vexa::platform::Text& cost = AddText(slot, "TxtEnergyCost", {-30.0f, -90.0f}, {80.0f, 50.0f}, 40.0f);
    // Besides the parts, the slot gets two background sprites, one for directed power-ups and one
    // for normal ones. The order of these two arguments matters, since both have the same type.
    auto& powerUpSlot =
        slot.AddComponent<PowerUpSlot>(PowerUpSlotParts{.Icon = icon,
                                                        .IconSecondary = secondary,
                                                        .ImgBlocked = blocked,
                                                        .ImgSelected = selected,
                                                        .ImgBackground = background,
                                                        .Overlay = overlay,
                                                        .ImgBattery = battery,
                                                        .TxtEnergyCost = cost},
                                       vexa::platform::Sprite{"img_powerup_slot_directed", {240.0f, 240.0f}},
                                       vexa::platform::Sprite{"img_powerup_slot_normal", {240.0f, 240.0f}});
    // A new slot does not react to taps until something makes it interactable. The debug dashboard
    // does so for its template right after this call.
    powerUpSlot.SetInteractable(false);
    return powerUpSlot;
}

// Builds the lower part of the HUD: slots, energy bar, next power-up, horn, training exit, hints
// and the input block. They share one stretched parent, which also carries PowerUpsView.
void BuildPowerUps(GameObject& hud)
{
    GameObject& powerUps = Child(hud, "PowerUps");
    Stretch(powerUps);
    GameObject& slots = Child(powerUps, "PowerUpSlots");
    Rect(slots, {0.0f, -400.0f}, {900.0f, 240.0f});
    // The returned slots are dropped on purpose of the layout only: PowerUpsViewParts has no field
    // for them, so they remain reachable through the hierarchy and their names.
    for (std::int32_t slot = 0; slot < PowerUpSlotCount; ++slot) AddPowerUpSlot(slots, slot);

    // The bar: 500 px of cells from the left edge at x -250.
    vexa::platform::Image& battery =
        AddImage(powerUps, "ImgEnergyBarBattery", {-300.0f, -230.0f}, {60.0f, 60.0f});
    vexa::platform::Text& energy =
        AddText(powerUps, "TxtCurrentEnergy", {-370.0f, -230.0f}, {80.0f, 70.0f}, 54.0f);
    // The three bars share left edge, position and height, so they lie exactly on top of each
    // other. The fill starts at the full 500, while progress and cost start at 0 wide and take up
    // no room until the view widens them. The cost bar is added last and is therefore on top.
    vexa::platform::Image& fill = AddBar(powerUps, "ImgEnergyBarFill", -250.0f, -230.0f, 500.0f, 40.0f);
    vexa::platform::Image& progress =
        AddBar(powerUps, "ImgEnergyBarFillProgress", -250.0f, -230.0f, 0.0f, 40.0f);
    vexa::platform::Image& cost = AddBar(powerUps, "ImgEnergyBarFillCost", -250.0f, -230.0f, 0.0f, 40.0f);
    // Centred at x 0 and 500 wide, the blink covers the same -250 to 250 as the left-anchored
    // bars. If the bar's size changes, this rectangle and the glow have to change with it.
    vexa::platform::CanvasGroup& blink =
        AddGroup(powerUps, "ImgEnergyBlink", {0.0f, -230.0f}, {500.0f, 40.0f}, 0.0f);
    blink.GetGameObject().AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    // At 540 by 80 the glow reaches 20 beyond the 500 by 40 bar on each side. Its canvas group
    // starts at alpha 0, so it is invisible at first.
    vexa::platform::Image& glow = AddImage(powerUps, "ImgFullBarGlow", {0.0f, -230.0f}, {540.0f, 80.0f});
    glow.GetGameObject().AddComponent<vexa::platform::CanvasGroup>().SetAlpha(0.0f);

    GameObject& upcoming = Child(powerUps, "ContUpcoming");
    Rect(upcoming, {580.0f, -400.0f}, {160.0f, 160.0f});
    GameObject& next = Child(upcoming, "ImgNextPowerUp");
    Rect(next, {0.0f, 0.0f}, {140.0f, 140.0f});
    auto& nextImage = next.AddComponent<ClickableImage>();
    // The next power-up's image is clickable by type, but its raycast is off and its colour has
    // alpha 0, so at first it is neither seen nor touched.
    nextImage.SetRaycastTarget(false);
    nextImage.SetColor({1.0f, 1.0f, 1.0f, 0.0f});

    vexa::platform::Button& horn =
        AddViewButton(powerUps, "BtnSignalHorn", {800.0f, -400.0f}, {160.0f, 160.0f});
    // This group starts at alpha 1, unlike the other groups in the HUD. The quit button and its
    // label are its descendants, so hiding the container hides both.
    vexa::platform::CanvasGroup& training =
        AddGroup(powerUps, "ContTraining", {780.0f, 460.0f}, {300.0f, 110.0f}, 1.0f);
    vexa::platform::Button& quit =
        AddViewButton(training.GetGameObject(), "BtnQuitTraining", {0.0f, 0.0f}, {300.0f, 110.0f});
    vexa::platform::Text& quitText =
        AddText(quit.GetGameObject(), "TxtQuitTraining", {0.0f, 0.0f}, {300.0f, 110.0f}, 36.0f);

    GameObject& hints = Child(powerUps, "ContHints");
    Rect(hints, {0.0f, 0.0f}, {80.0f, 80.0f});
    hints.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    // The hint object is inactive as a whole, and its image takes no raycasts, so an active hint
    // does not swallow the tap on whatever it points at.
    hints.SetActive(false);

    // While the race tutorial talks, the panel takes every touch.
    GameObject& block = Child(powerUps, "PnlBlockInput");
    // Stretched over the parent and added after its siblings, the panel lies above the slots and
    // the buttons. Its image keeps its raycast setting, since catching touches is its purpose; the
    // colour darkens what is below at 40 percent black.
    Stretch(block);
    block.AddComponent<vexa::platform::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.4f});
    vexa::platform::Text& wait =
        AddText(block, "TxtWaitForInstructions", {0.0f, -400.0f}, {900.0f, 80.0f}, 48.0f);
    // Inactive from the start, so that input is free until the block is asked for. The waiting
    // text is a child and appears and disappears with the panel.
    block.SetActive(false);

    powerUps.AddComponent<PowerUpsView>(PowerUpsViewParts{.ContUpcoming = upcoming,
                                                          .ImgEnergyBarBattery = battery,
                                                          .ImgEnergyBarFill = fill,
                                                          .ImgEnergyBarFillCost = cost,
                                                          .ImgEnergyBarFillProgress = progress,
                                                          .ImgEnergyBlink = blink,
                                                          .ImgFullBarGlow = glow,
                                                          .ImgNextPowerUp = nextImage,
                                                          .TxtCurrentEnergy = energy,
                                                          .ContHints = hints,
                                                          .PnlBlockInput = block,
                                                          .TxtWaitForInstructions = wait,
                                                          .BtnQuitTraining = quit,
                                                          .TxtQuitTraining = quitText,
                                                          .BtnSignalHorn = horn,
                                                          .ContTraining = training});
}

// The ten choices, pictures first, then the phrases with a text element each.
GameObject& AddEmoticonChoices(GameObject& parent, Vector2 position)
{
    // The children are named "Emoticon0" to "Emoticon9". The player's widget and the opponent's
    // bubble both call this function, so the same index means the same choice on both sides.
    GameObject& choices = Child(parent, "Emoticons");
    Rect(choices, position, {560.0f, 240.0f});
    for (std::size_t index = 0; index < 10; ++index)
    {
        // Two rows of five. Index 7 gives column 2 and row 1, so x is -220 + 220 = 0 and y is 55 -
        // 110 = -55. The division is done on integers before the cast; dividing floats would give
        // row 1.4 and a slanted grid.
        const float column = static_cast<float>(index % 5);
        const float row = static_cast<float>(index / 5);
        GameObject& choice = Child(choices, "Emoticon" + std::to_string(index));
        Rect(choice, {-220.0f + 110.0f * column, 55.0f - 110.0f * row}, {100.0f, 100.0f});
        auto& image = choice.AddComponent<ClickableImage>();
        // Indices below FirstPhrase get a sprite named after the index. From FirstPhrase on, the
        // choice gets a child called "Text" instead, so the presence of that child tells the two
        // kinds apart.
        if (index < EmoticonCatalogue::FirstPhrase)
            image.SetSprite(
                vexa::platform::Sprite{"img_emoticon_" + std::to_string(index), {100.0f, 100.0f}});
        else
            AddText(choice, "Text", {0.0f, 0.0f}, {100.0f, 100.0f}, 20.0f);
    }
    return choices;
}

// The emoticons sit in a container of their own: at the race result the widget moves out of it, above the
// rest of the HUD.
void BuildEmoticons(GameObject& hud)
{
    GameObject& emoticons = Child(hud, "Emoticons");
    Stretch(emoticons);
    GameObject& widget = Child(emoticons, "EmoticonWidget");
    // The width comes from EmoticonWidget::NormalSize, and the label uses the same constant, so
    // both agree with the size the widget itself works with.
    Rect(widget, {-780.0f, 250.0f}, {EmoticonWidget::NormalSize, 100.0f});
    widget.AddComponent<vexa::platform::Image>();
    vexa::platform::Text& label =
        AddText(widget, "TxtLabel", {0.0f, 0.0f}, {EmoticonWidget::NormalSize, 100.0f}, 32.0f);
    label.SetText("...");
    vexa::platform::Image& active = AddImage(widget, "ImgActiveEmoticon", {0.0f, 0.0f}, {80.0f, 80.0f});
    GameObject& toggleObject = Child(widget, "TglMute");
    Rect(toggleObject, {140.0f, 4.0f}, {90.0f, 70.0f});
    toggleObject.AddComponent<vexa::platform::Image>();
    auto& mute = toggleObject.AddComponent<vexa::platform::Toggle>();
    // The toggle is created and passed to the widget like the other parts, but its object is
    // inactive, so muting is not offered until the object is activated.
    toggleObject.SetActive(false);
    vexa::platform::CanvasGroup& panel =
        AddGroup(widget, "PnlEmoticons", {430.0f, -200.0f}, {560.0f, 240.0f}, 0.0f);
    // Alpha 0 only makes the closed panel invisible. These two calls also keep its choices from
    // reacting and let touches pass through to what lies below. Opening the panel has to reverse
    // all three settings.
    panel.SetInteractable(false);
    panel.SetBlocksRaycasts(false);
    GameObject& choices = AddEmoticonChoices(panel.GetGameObject(), {0.0f, 0.0f});
    widget.AddComponent<EmoticonWidget>(EmoticonWidgetParts{.TxtLabel = label,
                                                            .ImgActiveEmoticon = active,
                                                            .Emoticons = choices,
                                                            .TglMute = mute,
                                                            .PnlEmoticons = panel});

    GameObject& opponent = Child(emoticons, "OpponentEmoticon");
    // Mirrors the player's widget at the other side of the screen: x 780 against -780, at the same
    // height.
    Rect(opponent, {780.0f, 250.0f}, {OpponentEmoticonView::NormalSize, 100.0f});
    opponent.AddComponent<vexa::platform::CanvasGroup>();
    auto& bubble = opponent.AddComponent<vexa::platform::Image>();
    // The opponent's bubble is for display, so its background does not catch touches.
    bubble.SetRaycastTarget(false);
    vexa::platform::Image& picture = AddImage(opponent, "ImgEmoticon", {0.0f, 0.0f}, {80.0f, 80.0f});
    vexa::platform::Text& opponentLabel =
        AddText(opponent, "TxtLabel", {0.0f, 0.0f}, {OpponentEmoticonView::NormalSize, 100.0f}, 32.0f);
    opponentLabel.SetText("...");
    // The opponent's copy of the catalogue only names the choices; it is never shown.
    GameObject& catalogue = AddEmoticonChoices(opponent, {0.0f, 0.0f});
    catalogue.SetActive(false);
    opponent.AddComponent<OpponentEmoticonView>(
        OpponentEmoticonViewParts{.ImgEmoticon = picture, .Emoticons = catalogue, .TxtLabel = opponentLabel});
}

void BuildPitStop(GameObject& hud)
{
    GameObject& pitStop = Child(hud, "PitStop");
    Rect(pitStop, {-800.0f, -120.0f}, {160.0f, 160.0f});
    GameObject& toggleObject = Child(pitStop, "TglPitStop");
    Rect(toggleObject, {0.0f, 0.0f}, {160.0f, 160.0f});
    toggleObject.AddComponent<vexa::platform::Image>();
    auto& toggle = toggleObject.AddComponent<vexa::platform::Toggle>();
    vexa::platform::Image& on = AddImage(toggleObject, "ImgIconOn", {0.0f, 0.0f}, {100.0f, 100.0f});
    // The initial picture is the off state: the on icon is disabled, while the off icon and its
    // wrench are left enabled. All three lie on the toggle's object, so they move with it.
    on.SetEnabled(false);
    vexa::platform::Image& off = AddImage(toggleObject, "ImgIconOff", {0.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Image& wrench =
        AddImage(toggleObject, "ImgIconOffWrench", {30.0f, -30.0f}, {50.0f, 50.0f});
    wrench.SetColor(ColorConstants::PowerUpIcons);
    pitStop.AddComponent<PitStopView>(PitStopViewParts{
        .TglPitStop = toggle, .ImgIconOn = on, .ImgIconOff = off, .ImgIconOffWrench = wrench});
}

// The connection's blinking mark and, beside it, the latency readout a long press reveals.
void BuildConnectionIndicators(GameObject& hud)
{
    GameObject& connectivity = Child(hud, "ConnectivityIndicator");
    Rect(connectivity, {860.0f, 330.0f}, {80.0f, 80.0f});
    vexa::platform::Image& symbol = AddImage(connectivity, "ImgConnectivity", {0.0f, 0.0f}, {80.0f, 80.0f});
    // The symbol reaches 40 from its centre. The mark, 32 wide and centred at 24 and -24, covers 8
    // to 40 across and -40 to -8 down, so it sits flush in the lower right corner.
    vexa::platform::Image& mark =
        AddImage(connectivity, "ImgConnectivityMark", {24.0f, -24.0f}, {32.0f, 32.0f});
    connectivity.AddComponent<ConnectivityIndicatorView>(
        ConnectivityIndicatorViewParts{.ImgConnectivity = symbol, .ImgConnectivityMark = mark});

    GameObject& latency = Child(hud, "LatencyIndicator");
    Rect(latency, {860.0f, 240.0f}, {160.0f, 80.0f});
    // The image is invisible but keeps its raycast setting, so the long press has an area of 160
    // by 80 to land on even while no text is shown.
    latency.AddComponent<vexa::platform::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    vexa::platform::Text& text = AddText(latency, "TxtLatency", {0.0f, 0.0f}, {160.0f, 80.0f}, 30.0f);
    // The text takes no raycasts, so once it is visible a press still reaches the indicator behind
    // it. Only the text's object is deactivated below; deactivating the indicator itself would
    // leave nothing to press.
    text.SetRaycastTarget(false);
    text.GetGameObject().SetActive(false);
    latency.AddComponent<LatencyIndicatorView>(LatencyIndicatorViewParts{.TxtLatency = text});
}

// Each car's strip of incoming and running power-ups, the player's on the left, the opponent's on the right.
void BuildActivityStrip(GameObject& hud, std::string_view name, float x, logic::Participant participant)
{
    GameObject& strip = Child(hud, name);
    Rect(strip, {x, 250.0f}, {400.0f, 100.0f});
    GameObject& entry = Child(strip, "ActivityItemTemplate");
    // Turned off before it gets its parts, because the entry is a template and must not show up in
    // the strip itself.
    entry.SetActive(false);
    Rect(entry, {0.0f, 0.0f}, {90.0f, 90.0f});
    auto& canvas = entry.AddComponent<vexa::platform::CanvasGroup>();
    // The lambda takes the entry by reference and is used only within this function. It makes a
    // radially filled image the size of the entry; the fill amount is left for the item to set.
    const auto ring = [&entry](std::string_view ringName) -> vexa::platform::Image& {
        vexa::platform::Image& image = AddImage(entry, ringName, {0.0f, 0.0f}, {90.0f, 90.0f});
        image.SetType(vexa::platform::ImageType::Filled);
        image.SetFillMethod(vexa::platform::FillMethod::Radial360);
        return image;
    };
    // The delay ring lies above the activity ring, then come the glow and the icon. The icon is 60
    // wide inside the 90 wide entry, so 15 of the rings remain visible on each side.
    vexa::platform::Image& activity = ring("ImgActivityProgress");
    vexa::platform::Image& delay = ring("ImgDelayProgress");
    vexa::platform::Image& glow = AddImage(entry, "ImgActivationGlow", {0.0f, 0.0f}, {90.0f, 90.0f});
    vexa::platform::Image& icon = AddImage(entry, "ImgPowerUp", {0.0f, 0.0f}, {60.0f, 60.0f});
    GameObject& mirrored = Child(entry, "PnlMirrored");
    // A 30 by 30 badge centred at 30, 30 covers 15 to 45 on both axes, which is the upper right
    // corner of the entry. It has a canvas group of its own, so it can fade apart from the rest of
    // the entry.
    Rect(mirrored, {30.0f, 30.0f}, {30.0f, 30.0f});
    auto& mirroredGroup = mirrored.AddComponent<vexa::platform::CanvasGroup>();
    AddImage(mirrored, "ImgMirrored", {0.0f, 0.0f}, {30.0f, 30.0f});
    vexa::platform::Text& level = AddText(entry, "TxtLevel", {0.0f, -40.0f}, {90.0f, 24.0f}, 18.0f);
    auto& item =
        entry.AddComponent<PowerUpActivityItem>(PowerUpActivityItemParts{.ImgActivityProgress = activity,
                                                                         .ImgDelayProgress = delay,
                                                                         .ImgPowerUp = icon,
                                                                         .ImgActivationGlow = glow,
                                                                         .PnlMirrored = mirroredGroup,
                                                                         .ActivityCanvas = canvas,
                                                                         .TxtLevel = level});
    // The widget is told whose strip it is by the participant; apart from name and x position the
    // two strips are built identically.
    strip.AddComponent<PowerUpActivityWidget>(PowerUpActivityWidgetParts{.ActivityItemTemplate = item},
                                              participant);
}

// The sector-boost arrows: a hidden template line and the parents of the preview and the active lines.
void BuildSectionHighlighter(GameObject& root)
{
    GameObject& highlighter = Child(root, "SectionHighlighter");
    GameObject& line = Child(highlighter, "SectionHighlightTemplate");
    auto& renderer = line.AddComponent<vexa::platform::LineRenderer>();
    // Points given to the line count from the line's own object and not from the world's origin,
    // so the line follows its parents when they move.
    renderer.SetUseWorldSpace(false);
    line.SetActive(false);
    GameObject& sectors = Child(highlighter, "Sectors");
    // The preview's parent starts inactive and hides the lines below it as a group, while the
    // parent of the active lines stays on.
    sectors.SetActive(false);
    GameObject& active = Child(highlighter, "SectorsActive");
    // A single material is created here and handed to the view, so the view is the place from
    // which lines can share it.
    auto arrows = std::make_shared<vexa::platform::Material>(vexa::platform::Shader::Register("Arrows"));
    arrows->SetName("SectionArrows");
    highlighter.AddComponent<SectionHighlighterView>(
        SectionHighlighterViewParts{
            .SectionHighlightTemplate = renderer, .GoSectors = sectors, .GoSectorsActive = active},
        std::move(arrows));
}
}  // namespace

void RaceViewScenes::BuildRace(vexa::platform::Scene& scene)
{
    // The race scene holds this one object from the start. The bootstrap receives the address of
    // RaceViewBindings::Bind, so the bindings of the presentation are supplied from here.
    GameObject::CreateInScene(RaceObjectName, scene)
        ->AddComponent<logic::RaceBootstrap>(&RaceViewBindings::Bind);
}

// Builds the same objects for every track: the camera rig, the sound listener, the fly-by camera,
// the effects and the section highlighter. Nothing in it depends on the build index except the
// root's name.
void RaceViewScenes::BuildTrack(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    // An empty object that serves as a position; its name comes from CameraController so that both
    // sides agree on it.
    Child(root, CameraController::OverviewTargetName);
    GameObject& rig = Child(root, "CameraRig");
    rig.SetTag(CameraController::CameraRigTag);
    Child(rig, "MainCamera").SetTag(CameraController::MainCameraTag);
    // The child was created on the line before, so the lookup finds it and the result can be
    // dereferenced directly. Renaming the camera means changing both strings.
    rig.FindChild("MainCamera")->AddComponent<vexa::platform::Camera>();
    rig.AddComponent<CameraComponent>();
    // The listener hangs under the root and not under the rig, so moving the rig does not move the
    // point of hearing.
    Child(root, "AudioListener").AddComponent<vexa::platform::AudioListener>();
    GameObject& flyBy = Child(root, "FlyByCam");
    flyBy.SetTag(CameraController::FlyByCameraTag);
    flyBy.AddComponent<RaceSetupView>(TrackBackground);
    AddTrackEffects(root);
    BuildSectionHighlighter(root);
}

// The order of the calls is the order of the layers: a part built later lies above those built
// earlier. A new part of the HUD that the tutorial should block belongs before BuildPowerUps.
void RaceViewScenes::BuildRaceView(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>();
    // The group on the root lets one alpha cover the whole HUD, which suits the fades that
    // RaceViewMediator asks of the view.
    root.AddComponent<vexa::platform::CanvasGroup>();
    BuildHeader(root);
    BuildPitStop(root);
    BuildEmoticons(root);
    BuildConnectionIndicators(root);
    // The strips are placed symmetrically at x -700 and 700. The participant has to match the
    // side, since nothing else here ties a strip to a car.
    BuildActivityStrip(root, "PlayerActivity", -700.0f, logic::Participant::Player);
    BuildActivityStrip(root, "OpponentActivity", 700.0f, logic::Participant::Opponent);
    // Last, so that its input-blocking panel lies above the rest.
    BuildPowerUps(root);
    // Added when the tree below it is complete. RaceViewMediator is declared for this type and
    // hides the view as soon as it registers.
    root.AddComponent<RaceView>();
}

#if VEXA_DEVELOPER_BUILD
void RaceViewScenes::BuildRaceDebugView(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    // The tree stays inactive while it is being built and is activated at the very end, so the
    // dashboard does not run with half of its parts missing.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(ViewOverlayOrder);
    GameObject& panel = Child(root, "PowerUpsDashboard");
    Rect(panel, {0.0f, 300.0f}, {1000.0f, 900.0f});
    // Each toggle goes into the panel's top row at y 400, so callers give only a name and an x.
    // The buttons below also take a y, because they fill two rows: 150 wide at steps of 160, which
    // leaves gaps of 10.
    const auto toggle = [&panel](std::string_view name, float x) -> vexa::platform::Toggle& {
        GameObject& object = Child(panel, name);
        Rect(object, {x, 400.0f}, {100.0f, 80.0f});
        object.AddComponent<vexa::platform::Image>();
        return object.AddComponent<vexa::platform::Toggle>();
    };
    auto& autoFire = toggle("AutoFireToggle", -400.0f);
    auto& camStatic = toggle("CamStaticToggle", -250.0f);
    auto& carSwitcher = toggle("CarSwitcher", -100.0f);
    const auto button = [&panel](std::string_view name, float x, float y) -> vexa::platform::Button& {
        return AddViewButton(panel, name, {x, y}, {150.0f, 80.0f});
    };
    auto& freezeBlue = button("BtnFreezeBlue", 50.0f, 400.0f);
    auto& freezeRed = button("BtnFreezeRed", 210.0f, 400.0f);
    auto& pitStopRed = button("BtnPitStopRed", 370.0f, 400.0f);
    auto& place = button("BtnPlaceObstacles", 50.0f, 300.0f);
    auto& destroy = button("BtnDestroyObstacles", 210.0f, 300.0f);
    auto& camFocus = button("BtnSwitchCamFocus", 370.0f, 300.0f);
    GameObject& scroll = Child(panel, "ScrollView");
    Rect(scroll, {0.0f, -100.0f}, {1000.0f, 650.0f});
    GameObject& content = Child(scroll, "Content");
    vexa::platform::RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {1000.0f, 650.0f});
    // Index 1 is used for its position: 300 * (1 - 1) = 0 puts the template in the middle of the
    // content. It also gives the template the name "BtnPowerUpSlot1", the same as the middle slot
    // of the HUD.
    PowerUpSlot& powerUpTemplate = AddPowerUpSlot(content, 1);
    // Undoes the blocked state AddPowerUpSlot leaves a slot in, so the dashboard's template can be
    // tapped.
    powerUpTemplate.SetInteractable(true);
    panel.AddComponent<PowerUpsDashboard>(PowerUpsDashboardParts{.AutoFireToggle = autoFire,
                                                                 .CamStaticToggle = camStatic,
                                                                 .CarSwitcher = carSwitcher,
                                                                 .BtnFreezeBlue = freezeBlue,
                                                                 .BtnFreezeRed = freezeRed,
                                                                 .BtnPitStopRed = pitStopRed,
                                                                 .BtnPlaceObstacles = place,
                                                                 .BtnDestroyObstacles = destroy,
                                                                 .BtnSwitchCamFocus = camFocus,
                                                                 .PowerUpButtonTemplate = powerUpTemplate,
                                                                 .Content = contentRect});
    root.SetActive(true);
}
#endif

template <typename TOverlay>
void RaceViewScenes::BuildTutorialStepOverlay(vexa::platform::Scene& scene)
{
    // The overlay type picks the view, while the scene's own index gives the root's name. Every
    // step uses the same sorting order, 500, so a step's place among the layers does not depend on
    // its number.
    TutorialOverlayScene::Build<TOverlay>(scene, std::string(Scenes::NameOf(scene.BuildIndex())),
                                          ViewOverlayOrder);
}

namespace
{
// Pairs a scene id with the builder made for one overlay type. The compiler cannot check that the
// two belong together: a wrong id would compile and open another step's overlay, so keep both
// names on a line the same.
template <typename TOverlay>
void RegisterTutorialStep(vexa::platform::SceneManager& scenes, std::int32_t id)
{
    // Taking the address instantiates the builder for this overlay type, which works because the
    // template's body stands above in the same file.
    scenes.RegisterScene(id, std::string(Scenes::NameOf(id)),
                         &RaceViewScenes::BuildTutorialStepOverlay<TOverlay>);
}
}  // namespace

// Has to run before one of these scenes is loaded by id. It registers the race, the HUD, the
// eleven tutorial steps and the tracks, and lets RaceOverlayScenes add its own.
void RaceViewScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::Race, name(Scenes::Race), &RaceViewScenes::BuildRace);
    scenes.RegisterScene(Scenes::RaceView, name(Scenes::RaceView), &RaceViewScenes::BuildRaceView);
    RaceOverlayScenes::Register(scenes);
    RegisterTutorialStep<TutorialRaceOneStepOneOverlay>(scenes, Scenes::TutorialRaceOneStepOneOverlay);
    RegisterTutorialStep<TutorialRaceOneStepTwoOverlay>(scenes, Scenes::TutorialRaceOneStepTwoOverlay);
    RegisterTutorialStep<TutorialRaceOneStepThreeOverlay>(scenes, Scenes::TutorialRaceOneStepThreeOverlay);
    RegisterTutorialStep<TutorialRaceTwoStepOneOverlay>(scenes, Scenes::TutorialRaceTwoStepOneOverlay);
    RegisterTutorialStep<TutorialRaceTwoStepTwoOverlay>(scenes, Scenes::TutorialRaceTwoStepTwoOverlay);
    RegisterTutorialStep<TutorialRaceTwoStepThreeOverlay>(scenes, Scenes::TutorialRaceTwoStepThreeOverlay);
    RegisterTutorialStep<TutorialRaceThreeStepOneOverlay>(scenes, Scenes::TutorialRaceThreeStepOneOverlay);
    RegisterTutorialStep<TutorialRaceThreeStepTwoOverlay>(scenes, Scenes::TutorialRaceThreeStepTwoOverlay);
    RegisterTutorialStep<TutorialRaceThreeStepThreeOverlay>(scenes,
                                                            Scenes::TutorialRaceThreeStepThreeOverlay);
    RegisterTutorialStep<TutorialRaceThreeStepFourOverlay>(scenes, Scenes::TutorialRaceThreeStepFourOverlay);
    RegisterTutorialStep<TutorialRaceThreeStepFiveOverlay>(scenes, Scenes::TutorialRaceThreeStepFiveOverlay);
#if VEXA_DEVELOPER_BUILD
    // Loaded only by hand: no context of the game opens the developer's dashboard.
    scenes.RegisterScene(Scenes::RaceDebugView, name(Scenes::RaceDebugView),
                         &RaceViewScenes::BuildRaceDebugView);
#endif
    // Both ends are included, so the ids 12 to 19 give eight scenes with one shared builder. Only
    // the registered name differs, and SceneRoot later derives the same name from the build index.
    for (std::int32_t track = 12; track <= 19; ++track)
        scenes.RegisterScene(track, name(track), &RaceViewScenes::BuildTrack);
}

}  // namespace vexa::game::race::view
