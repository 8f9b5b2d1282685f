#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::shell
{

// The scene content of the Home shell's dialogs, popups and tutorial overlays, built in code: the rename
// dialog (23) and the language and region chooser (67), the home tutorial steps (78 to 80, 92 to 103), the
// header's info popups (69, 70, 72), the reward-limitation notice (36), the news dialog (43) and the settings
// (41).
class HomeModalScenes
{
public:
    static void BuildChangeDisplayNameDialog(vexa::platform::Scene& scene);
    static void BuildChooseRegionOrLanguageDialog(vexa::platform::Scene& scene);
    static void BuildTutorialChangeDisplayNameOverlay(vexa::platform::Scene& scene);
    static void BuildExperienceInfoPopup(vexa::platform::Scene& scene);
    static void BuildRaceRewardLimitationsInfoDialog(vexa::platform::Scene& scene);
    static void BuildStartUpNewsDialog(vexa::platform::Scene& scene);
    static void BuildSettingsDialog(vexa::platform::Scene& scene);
    // The tutorial races counter, on the Main screen.
    static void AddTutorialProgressionWidget(vexa::platform::GameObject& parent);
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::shell
