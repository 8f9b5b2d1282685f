#pragma once

#include <string_view>

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game
{
class ToolboxRewardItem;
}

namespace vexa::game::home::progression
{

// The progression area's scenes, built in code: the toolbox opening overlay (61), the open-now (73) and
// unlock (74) popups, and what the main screen (7) shows of toolboxes and the free power-up, added to the
// shell's main screen by the assembly.
class ProgressionScenes
{
public:
    // The tiles of the opening overlay: six cards, then antimatter and credits.
    static constexpr int RewardTiles = 8;

    static void BuildToolboxRewardsOverlay(vexa::platform::Scene& scene);
    static void BuildOpenToolboxPopup(vexa::platform::Scene& scene);
    static void BuildUnlockToolboxPopup(vexa::platform::Scene& scene);
    // The four toolbox slots, the free and lap-token boxes and the free power-up, under the main screen's
    // root, which the shell's builder has made.
    static void BuildMainScreenWidgets(vexa::platform::Scene& scene);
    // One reward tile, inactive, under `parent`.
    static ToolboxRewardItem& BuildRewardTile(vexa::platform::GameObject& parent, std::string_view name);
    // Registers scenes 61, 73 and 74 under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::progression
