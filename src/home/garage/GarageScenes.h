#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::garage
{

class ProfileCarViewer;

// The scene content of the collection screen and of the card dialogs and overlays, built in code.
class GarageScenes
{
public:
    static constexpr int PresetCount = 3;
    static constexpr int PowerUpDeckSlots = 8;
    static constexpr int PerkDeckSlots = 3;
    static constexpr int StatRows = 4;
    // The collection list's width: four tiles and their gaps.
    static constexpr float ListWidth = 848.0f;

    // Scene 6: the two tabs and the power-up and perk pages.
    static void BuildCollectionScreen(vexa::platform::Scene& scene);
    // Scene 25.
    static void BuildCollectionCardInfoDialog(vexa::platform::Scene& scene);
    // Scene 48.
    static void BuildTrainingTrackSelectorDialog(vexa::platform::Scene& scene);
    // Scenes 56 and 65.
    static void BuildCollectionCardLevelUpOverlay(vexa::platform::Scene& scene);
    static void BuildCarCollectionCardLevelUpOverlay(vexa::platform::Scene& scene);
    // Scene 68.
    static void BuildCollectionCardBuyLevelUpPopup(vexa::platform::Scene& scene);
    // Scene 8: the garage, with the template of its 3D viewer.
    static void BuildGarageScreen(vexa::platform::Scene& scene);
    // Scene 77: the customization chooser.
    static void BuildCarCustomizationChooserPopup(vexa::platform::Scene& scene);
    // Scene 22.
    static void BuildCarCardInfoDialog(vexa::platform::Scene& scene);
    // The 3D viewer: its camera (with the render mask that draws only the car), the turning container and
    // the platform.
    static void BuildRacerViewer(vexa::platform::GameObject& root);
    // The profile dialogs' viewer, on `root`.
    static ProfileCarViewer& BuildProfileCarViewer(vexa::platform::GameObject& root);
    // Registers scenes 6, 8, 22, 25, 48, 56, 65, 68 and 77 under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::garage
