/*
 * Builds the overlay scenes in code as trees of game objects. Register ties each scene id to a
 * builder function; a builder gets an inactive root from OverlayRoot, fills it with texts, images,
 * logos and buttons, and hands references to them to the overlay component through a parts struct.
 * The order matters: the parts must exist before the component that refers to them, and the root
 * is activated last, so that the overlay wakes with its whole tree in place.
 */
#include "race/view/RaceOverlayScenes.h"

#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/TeamLogo.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/view/MatchmakingVisualCarStatView.h"
#include "race/view/RaceResultOverlay.h"
#include "race/view/VersusOverlay.h"

#include <string>
#include <type_traits>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;

// Above the Home views, below the loading overlay and the shared dialogs.
constexpr int OverlayOrder = 500;

// Returns the root still inactive. Each builder must activate it after adding its overlay
// component, or nothing of the tree is shown. The name is looked up from the scene's build index
// with the same Scenes::NameOf that Register uses.
GameObject& OverlayRoot(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    // The parts are all made before the overlay wakes.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(OverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    return root;
}

::vexa::game::TeamLogo& AddTeamLogo(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& logo = Child(parent, name);
    Rect(logo, position, {80.0f, 80.0f});
    // Made from back to front, since a later sibling is drawn over an earlier one, and each layer
    // covers the whole 80 by 80 logo. With raycasts off, the images take no presses.
    for (const char* layer : {"ImgBg", "ImgIconL1", "ImgIconL2"})
    {
        GameObject& image = Child(logo, layer);
        Stretch(image);
        image.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    }
    // Added when the three layers are already children. Unlike the reward item and the car stats,
    // it is given no parts struct, so the layers can be reached only through the tree.
    return logo.AddComponent<::vexa::game::TeamLogo>();
}

// Leaves the last option of AddLabelledButton unset. The result carries the button and its label
// together, and the result overlay receives them as two separate parts.
LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, std::nullopt);
}

// For objects of the 3D stage: they are placed by local position alone and get no rectangle,
// unlike the UI parts that go through Rect.
GameObject& AddPlace(GameObject& parent, std::string_view name, vexa::platform::Vector3 position)
{
    GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

vexa::platform::Camera& AddCamera(GameObject& parent, std::string_view name, vexa::platform::Vector3 position)
{
    return AddPlace(parent, name, position).AddComponent<vexa::platform::Camera>();
}

// One bar of the car stats: the colour image under the fill image.
vexa::platform::Image& AddBar(GameObject& parent, std::string_view name, float y)
{
    // Only y varies, so two bars made with the same y cover each other exactly. Rows lie 30 apart
    // and a bar is 24 high, which leaves a gap of 6 between them.
    vexa::platform::Image& bar = AddImage(parent, name, {0.0f, y}, {600.0f, 24.0f});
    // A filled image shows part of itself according to a fill amount, so a stat can change the
    // visible length while the rectangle stays 600 wide. The amount is not set here.
    bar.SetType(vexa::platform::ImageType::Filled);
    bar.SetFillMethod(vexa::platform::FillMethod::Horizontal);
    return bar;
}

// Makes two blocks of three rows, mirrored about the middle: y 130, 100 and 70 for the upper car,
// -70, -100 and -130 for the lower one. Each row is a pair of bars, so a row that is moved needs
// the same y in both calls.
void BuildCarStats(GameObject& root)
{
    GameObject& stats = Child(root, "CarStats");
    Rect(stats, {0.0f, 0.0f}, {600.0f, 300.0f});
    stats.AddComponent<vexa::platform::CanvasGroup>();
    // In each pair the colour bar must be made before the fill bar; the other way round it would
    // be drawn on top and hide the fill.
    auto& upperColorHealth = AddBar(stats, "UpperCarColorHealth", 130.0f);
    auto& upperFillHealth = AddBar(stats, "UpperCarFillHealth", 130.0f);
    auto& upperColorPerformance = AddBar(stats, "UpperCarColorPerformance", 100.0f);
    auto& upperFillPerformance = AddBar(stats, "UpperCarFillPerformance", 100.0f);
    auto& upperColorEnergy = AddBar(stats, "UpperCarColorEnergy", 70.0f);
    auto& upperFillEnergy = AddBar(stats, "UpperCarFillEnergy", 70.0f);
    auto& lowerColorHealth = AddBar(stats, "LowerCarColorHealth", -70.0f);
    auto& lowerFillHealth = AddBar(stats, "LowerCarFillHealth", -70.0f);
    auto& lowerColorPerformance = AddBar(stats, "LowerCarColorPerformance", -100.0f);
    auto& lowerFillPerformance = AddBar(stats, "LowerCarFillPerformance", -100.0f);
    auto& lowerColorEnergy = AddBar(stats, "LowerCarColorEnergy", -130.0f);
    auto& lowerFillEnergy = AddBar(stats, "LowerCarFillEnergy", -130.0f);
    // All twelve bars have the same type, so a swapped pair would still compile; the field names
    // are what keep them apart. Designated initialisers must follow the order in which the struct
    // declares its fields, which is why the colours come before the fills here and not in the
    // order of creation.
    stats.AddComponent<MatchmakingVisualCarStatView>(
        MatchmakingVisualCarStatViewParts{.UpperCarColorHealth = upperColorHealth,
                                          .UpperCarColorPerformance = upperColorPerformance,
                                          .UpperCarColorEnergy = upperColorEnergy,
                                          .UpperCarFillHealth = upperFillHealth,
                                          .UpperCarFillPerformance = upperFillPerformance,
                                          .UpperCarFillEnergy = upperFillEnergy,
                                          .LowerCarColorHealth = lowerColorHealth,
                                          .LowerCarColorPerformance = lowerColorPerformance,
                                          .LowerCarColorEnergy = lowerColorEnergy,
                                          .LowerCarFillHealth = lowerFillHealth,
                                          .LowerCarFillPerformance = lowerFillPerformance,
                                          .LowerCarFillEnergy = lowerFillEnergy});
}

::vexa::game::ToolboxRewardItem& AddRewardItem(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& tile = Child(parent, name);
    Rect(tile, position, {240.0f, 240.0f});
    tile.AddComponent<vexa::platform::CanvasGroup>();
    auto& icon = AddImage(tile, "ImgIcon", {0.0f, 20.0f}, {160.0f, 160.0f});
    auto& badge = AddImage(tile, "ImgNew", {90.0f, 90.0f}, {60.0f, 60.0f});
    // Switches off the badge's whole object rather than its image, so whoever shows it must
    // activate the object.
    badge.GetGameObject().SetActive(false);
    auto& amount = AddText(tile, "TxtAmount", {0.0f, -100.0f}, {240.0f, 50.0f});
    // The tile's component comes last because its parts are references to the children made above.
    return tile.AddComponent<::vexa::game::ToolboxRewardItem>(
        ToolboxRewardItemParts{.ImgIcon = icon, .ImgNew = badge, .TxtAmount = amount});
}
}  // namespace

// Puts the UI parts directly under the root and the 3D places under Stage, then gives both to
// VersusOverlay. The car stats are not among those parts: BuildCarStats gives them a view
// component of their own.
void RaceOverlayScenes::BuildVersusOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = OverlayRoot(scene);
    auto& playerName = AddText(root, "TxtPlayerName", {0.0f, -400.0f}, {800.0f, 80.0f});
    auto& playerRegion = AddText(root, "TxtPlayerRegion", {0.0f, -480.0f}, {800.0f, 60.0f});
    auto& playerLogo = AddTeamLogo(root, "PlayerTeamLogo", {-450.0f, -400.0f});
    auto& opponentName = AddText(root, "TxtOpponentName", {0.0f, 400.0f}, {800.0f, 80.0f});
    auto& opponentRegion = AddText(root, "TxtOpponentRegion", {0.0f, 320.0f}, {800.0f, 60.0f});
    auto& opponentLogo = AddTeamLogo(root, "OpponentTeamLogo", {450.0f, 400.0f});
    // The stripes come before the versus image because both sit at the same point and the later
    // one is drawn on top.
    auto& stripes = AddImage(root, "ImgVersusStripes", {0.0f, 0.0f}, {1080.0f, 400.0f});
    auto& versus = AddImage(root, "ImgVersus", {0.0f, 0.0f}, {300.0f, 300.0f});
    GameObject& particles = Child(root, "ParticleHolder");
    // The cars drive in from either side to their places before the two cameras.
    GameObject& stage = Child(root, "Stage");
    // The two sides mirror each other in x: the holders stand at -30 and 30, the cameras at -6 and
    // 6, and LookAt lies between them at 0. A change to one side needs the opposite sign on the
    // other to keep the picture even.
    GameObject& playerHolder = AddPlace(stage, "PlayerCarHolder", {-30.0f, 1.0f, 20.0f});
    GameObject& opponentHolder = AddPlace(stage, "OpponentCarHolder", {30.0f, 1.0f, 20.0f});
    GameObject& lookAt = AddPlace(stage, "LookAt", {0.0f, 1.0f, 10.0f});
    auto& playerCam = AddCamera(stage, "PlayerCam", {-6.0f, 3.0f, 10.0f});
    auto& opponentCam = AddCamera(stage, "OpponentCam", {6.0f, 3.0f, 10.0f});
    // Must run while the root is inactive, so that the stat view wakes together with the rest of
    // the overlay.
    BuildCarStats(root);
    root.AddComponent<VersusOverlay>(VersusOverlayParts{.TxtPlayerName = playerName,
                                                        .TxtOpponentName = opponentName,
                                                        .TxtPlayerRegion = playerRegion,
                                                        .TxtOpponentRegion = opponentRegion,
                                                        .PlayerTeamLogo = playerLogo,
                                                        .OpponentTeamLogo = opponentLogo,
                                                        .PlayerCarHolder = playerHolder,
                                                        .OpponentCarHolder = opponentHolder,
                                                        .LookAt = lookAt,
                                                        .ParticleHolder = particles,
                                                        .ImgVersus = versus,
                                                        .ImgVersusStripes = stripes,
                                                        .PlayerCam = playerCam,
                                                        .OpponentCam = opponentCam});
    root.SetActive(true);
}

// One layout serves every result overlay; TOverlay decides which component is added and whether
// the reward block is built. The body is defined in this source file, so only types instantiated
// here, as Register does by taking the function's address, can be linked from elsewhere.
template <typename TOverlay>
void RaceOverlayScenes::BuildResultOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = OverlayRoot(scene);
    auto& title = AddText(root, "TxtTitle", {0.0f, 700.0f}, {900.0f, 120.0f});
    auto& resultLabel = AddText(root, "TxtRaceResultLabel", {0.0f, 820.0f}, {900.0f, 60.0f});
    // The player's column is at x -270 and the opponent's at 270, with equal heights row by row:
    // name 450, logo 360, team 280, lap tokens 200. Moving a row means changing both columns.
    auto& playerName = AddText(root, "TxtPlayerName", {-270.0f, 450.0f}, {500.0f, 70.0f});
    auto& playerLogo = AddTeamLogo(root, "PlayerTeamLogo", {-270.0f, 360.0f});
    auto& playerTeam = AddText(root, "TxtPlayerTeamName", {-270.0f, 280.0f}, {500.0f, 50.0f});
    auto& playerTokens = AddText(root, "TxtPlayerLapTokens", {-270.0f, 200.0f}, {500.0f, 60.0f});
    auto& opponentName = AddText(root, "TxtOpponentName", {270.0f, 450.0f}, {500.0f, 70.0f});
    auto& opponentLogo = AddTeamLogo(root, "OpponentTeamLogo", {270.0f, 360.0f});
    auto& opponentTeam = AddText(root, "TxtOpponentTeamName", {270.0f, 280.0f}, {500.0f, 50.0f});
    auto& opponentTokens = AddText(root, "TxtOpponentLapTokens", {270.0f, 200.0f}, {500.0f, 60.0f});
    auto& trophies = AddText(root, "TxtTrophies", {0.0f, 80.0f}, {600.0f, 70.0f});
    GameObject& playerPanel = Child(root, "PnlPlayerRematchInfo");
    Rect(playerPanel, {-270.0f, -480.0f}, {480.0f, 120.0f});
    // The overlay is given the panel's CanvasGroup, not its object, so it can treat the panel and
    // the texts in it as one.
    auto& playerPanelGroup = playerPanel.AddComponent<vexa::platform::CanvasGroup>();
    auto& playerRematch = AddText(playerPanel, "TxtPlayerRematchInfo", {0.0f, 0.0f}, {480.0f, 120.0f});
    GameObject& opponentPanel = Child(root, "PnlOpponentRematchInfo");
    Rect(opponentPanel, {270.0f, -480.0f}, {480.0f, 120.0f});
    auto& opponentPanelGroup = opponentPanel.AddComponent<vexa::platform::CanvasGroup>();
    // Two texts share this panel's height of 120, where the player's panel has one. Measured from
    // their centres, the first spans 60 to -20 and the second -20 to -60, so they meet without
    // overlapping.
    auto& opponentRematch = AddText(opponentPanel, "TxtOpponentRematchInfo", {0.0f, 20.0f}, {480.0f, 80.0f});
    auto& opponentLeft = AddText(opponentPanel, "TxtOpponentLeft", {0.0f, -40.0f}, {480.0f, 40.0f});
    // The button centres are 460 apart and each button is 420 wide, which leaves 40 between them.
    const LabelledButton collect = AddButton(root, "BtnCollect", {-230.0f, -700.0f}, {420.0f, 140.0f});
    const LabelledButton rematch = AddButton(root, "BtnRematch", {230.0f, -700.0f}, {420.0f, 140.0f});
    // Gathers what all result overlays have in common. The texts share one type, so the field
    // names guard against mixing up the player's and the opponent's.
    RaceResultOverlayParts parts{.TxtPlayerName = playerName,
                                 .PlayerTeamLogo = playerLogo,
                                 .TxtPlayerTeamName = playerTeam,
                                 .TxtPlayerLapTokens = playerTokens,
                                 .TxtTrophies = trophies,
                                 .TxtOpponentName = opponentName,
                                 .OpponentTeamLogo = opponentLogo,
                                 .TxtOpponentTeamName = opponentTeam,
                                 .TxtOpponentLapTokens = opponentTokens,
                                 .PnlPlayerRematchInfo = playerPanelGroup,
                                 .PnlOpponentRematchInfo = opponentPanelGroup,
                                 .BtnCollect = collect.Button,
                                 .TxtCollect = collect.Label,
                                 .BtnRematch = rematch.Button,
                                 .TxtRematch = rematch.Label,
                                 .TxtTitle = title,
                                 .TxtRaceResultLabel = resultLabel,
                                 .TxtPlayerRematchInfo = playerRematch,
                                 .TxtOpponentLeft = opponentLeft,
                                 .TxtOpponentRematchInfo = opponentRematch};
    // The choice is made at compile time. With a plain if, the else branch would also be compiled
    // for the winner overlay and would have to construct it from the common parts alone.
    if constexpr (std::is_same_v<TOverlay, WinnerRaceResultOverlay>)
    {
        GameObject& reward = Child(root, "Reward");
        Rect(reward, {0.0f, -200.0f}, {900.0f, 400.0f});
        auto& rewardLabel = AddText(reward, "TxtRewardLabel", {0.0f, 160.0f}, {900.0f, 60.0f});
        // The tiles are 240 wide with centres 400 apart, so 160 stays free between them.
        auto& toolbox = AddRewardItem(reward, "ToolboxRewardItem", {-200.0f, 0.0f});
        auto& credits = AddRewardItem(reward, "CreditsRewardItem", {200.0f, 0.0f});
        // A child of the toolbox tile, so it moves and hides with it. It is not one of the tile's
        // own parts: the winner overlay receives it and controls it.
        GameObject& extra = Child(toolbox.GetGameObject(), "ObjToolboxExtra");
        Rect(extra, {90.0f, -90.0f}, {100.0f, 50.0f});
        auto& extraText = AddText(extra, "TxtToolboxExtra", {0.0f, 0.0f}, {100.0f, 50.0f});
        // Hidden through its object while the text inside stays active, so activating this one
        // object is enough to show both. That is why the overlay gets the object as well as the
        // text.
        extra.SetActive(false);
        // The common parts are moved into the overlay in either branch, so they must not be read
        // after this point.
        root.AddComponent<WinnerRaceResultOverlay>(std::move(parts),
                                                   WinnerRaceResultOverlayParts{.ToolboxRewardItem = toolbox,
                                                                                .CreditsRewardItem = credits,
                                                                                .TxtRewardLabel = rewardLabel,
                                                                                .TxtToolboxExtra = extraText,
                                                                                .ObjToolboxExtra = extra});
    }
    else
        root.AddComponent<TOverlay>(std::move(parts));
    root.SetActive(true);
}

// Connects each overlay's id and name with its builder. A new result overlay needs an entry here,
// which also instantiates the template for its type.
void RaceOverlayScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::VersusOverlay, name(Scenes::VersusOverlay), &BuildVersusOverlay);
    scenes.RegisterScene(Scenes::WinnerRaceResultOverlay, name(Scenes::WinnerRaceResultOverlay),
                         &BuildResultOverlay<WinnerRaceResultOverlay>);
    scenes.RegisterScene(Scenes::LoserRaceResultOverlay, name(Scenes::LoserRaceResultOverlay),
                         &BuildResultOverlay<LoserRaceResultOverlay>);
    scenes.RegisterScene(Scenes::FriendlyRaceResultOverlay, name(Scenes::FriendlyRaceResultOverlay),
                         &BuildResultOverlay<FriendlyRaceResultOverlay>);
}

}  // namespace vexa::game::race::view
