#pragma once

namespace vexa::platform
{
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::race::view
{

// The race's scenes, built in code: the race scene with its bootstrap (4), the race HUD (104: its root, the
// header, the pit-stop toggle, the emoticons and the power-up HUD with its slots), the eight tracks (12 to
// 19, each with its camera rig, overview target, race setup and lap effects), the race tutorial's step
// overlays (81 to 91) and, through RaceOverlayScenes, the versus and result overlays.
class RaceViewScenes
{
public:
    static constexpr const char* RaceObjectName = "Race";

    static void BuildRace(vexa::platform::Scene& scene);
    static void BuildTrack(vexa::platform::Scene& scene);
    static void BuildRaceView(vexa::platform::Scene& scene);
    // Scenes 81 to 91.
    template <typename TOverlay>
    static void BuildTutorialStepOverlay(vexa::platform::Scene& scene);
#if VEXA_DEVELOPER_BUILD
    // Scene 105, the developer's power-up dashboard.
    static void BuildRaceDebugView(vexa::platform::Scene& scene);
#endif
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::race::view
