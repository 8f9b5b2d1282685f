#include "race/view/RaceViewScenes.h"

#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "race/logic/RaceBootstrap.h"
#include "race/view/CameraController.h"
#include "race/view/PowerUpSlotButton.h"
#include "race/view/PowerUpSlotsView.h"
#include "race/view/RaceOverlayScenes.h"
#include "race/view/RaceViewBindings.h"
#include "race/view/RaceTutorialStepOverlay.h"

#include <string>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;

// Above the Home views, below the loading overlay and the shared dialogs.
constexpr int OverlayOrder = 500;

GameObject& SceneRoot(vexa::platform::Scene& scene)
{
    return *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
}
}  // namespace

void RaceViewScenes::BuildRace(vexa::platform::Scene& scene)
{
    GameObject::CreateInScene(RaceObjectName, scene)
        ->AddComponent<logic::RaceBootstrap>(&RaceViewBindings::Bind);
}

void RaceViewScenes::BuildTrack(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    Child(root, CameraController::OverviewTargetName);
    GameObject& rig = Child(root, "CameraRig");
    rig.SetTag(CameraController::CameraRigTag);
    Child(rig, "MainCamera").SetTag(CameraController::MainCameraTag);
    Child(root, "FlyByCam").SetTag(CameraController::FlyByCameraTag);
}

void RaceViewScenes::BuildRaceView(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>();
    // The power-up slots along the bottom edge.
    GameObject& slots = Child(root, "PowerUpSlots");
    Rect(slots, {0.0f, -400.0f}, {900.0f, 240.0f});
    for (std::int32_t slot = 0; slot < PowerUpSlotsView::SlotCount; ++slot)
    {
        GameObject& button = Child(slots, PowerUpSlotsView::SlotNamePrefix + std::to_string(slot));
        Rect(button, {300.0f * static_cast<float>(slot - 1), 0.0f}, {240.0f, 240.0f});
        button.AddComponent<vexa::platform::Image>();
        button.AddComponent<PowerUpSlotButton>();
    }
    slots.AddComponent<PowerUpSlotsView>();
}

template <typename TOverlay>
void RaceViewScenes::BuildTutorialStepOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = SceneRoot(scene);
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(OverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    AddText(root, "TxtMessage", {0.0f, 200.0f}, {900.0f, 300.0f});
    GameObject& button = Child(root, "BtnContinue");
    Rect(button, {0.0f, -600.0f}, {600.0f, 140.0f});
    button.AddComponent<vexa::platform::Image>();
    button.AddComponent<vexa::platform::Button>();
    AddText(button, "Text", {0.0f, 0.0f}, {600.0f, 140.0f});
    root.AddComponent<TOverlay>();
    root.SetActive(true);
}

namespace
{
template <typename TOverlay>
void RegisterTutorialStep(vexa::platform::SceneManager& scenes, std::int32_t id)
{
    scenes.RegisterScene(id, std::string(Scenes::NameOf(id)),
                         &RaceViewScenes::BuildTutorialStepOverlay<TOverlay>);
}
}  // namespace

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
    for (std::int32_t track = 12; track <= 19; ++track)
        scenes.RegisterScene(track, name(track), &RaceViewScenes::BuildTrack);
}

}  // namespace vexa::game::race::view
