#pragma once

namespace vexa::platform
{
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::race::view
{

// The overlays around a race, built in code: the versus overlay with its car stat bars (66) and the result
// overlays (63 winner, 58 loser, 62 friendly).
class RaceOverlayScenes
{
public:
    static void BuildVersusOverlay(vexa::platform::Scene& scene);
    template <typename TOverlay>
    static void BuildResultOverlay(vexa::platform::Scene& scene);
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::race::view
