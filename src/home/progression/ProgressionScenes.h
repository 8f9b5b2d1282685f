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
class LeagueRewardItem;

// The progression area's scenes, built in code: the toolbox opening overlay (61), the open-now (73) and
// unlock (74) popups, the league (60) and player (106) level-up overlays, the season reward dialog (39), the
// league summary (64) and the league road (107), and what the main screen (7) shows of toolboxes, the free
// power-up and the league bar, added to the shell's main screen by the assembly.
class ProgressionScenes
{
public:
    // The tiles of the opening overlay: six cards, then antimatter and credits.
    static constexpr int RewardTiles = 8;

    static void BuildToolboxRewardsOverlay(vexa::platform::Scene& scene);
    static void BuildOpenToolboxPopup(vexa::platform::Scene& scene);
    // The league (60) and player (106) level-up overlays.
    static void BuildRewardLevelUpOverlay(vexa::platform::Scene& scene);
    static void BuildPlayerLevelUpOverlay(vexa::platform::Scene& scene);
    // The league road popup (107).
    static void BuildLeagueProgressionPopup(vexa::platform::Scene& scene);
    // The season reward dialog (39).
    static void BuildSeasonRewardDialog(vexa::platform::Scene& scene);
    // The league summary (64).
    static void BuildLeagueSummaryOverlay(vexa::platform::Scene& scene);
    // One card icon of a league, inactive, under `parent`.
    static LeagueRewardItem& BuildLeagueRewardItem(vexa::platform::GameObject& parent, std::string_view name);
    // A full-screen overlay's root: canvas above the home view, group, backdrop that takes the taps.
    static vexa::platform::GameObject& BuildOverlayRoot(vexa::platform::Scene& scene);
    static void BuildUnlockToolboxPopup(vexa::platform::Scene& scene);
    // The four toolbox slots, the free and lap-token boxes and the free power-up, under the main screen's
    // root, which the shell's builder has made.
    static void BuildMainScreenWidgets(vexa::platform::Scene& scene);
    // The league bar, under the main screen's root.
    static void BuildLeagueBar(vexa::platform::Scene& scene);
    // One reward tile, inactive, under `parent`.
    static ToolboxRewardItem& BuildRewardTile(vexa::platform::GameObject& parent, std::string_view name);
    // Registers the scenes above under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::progression
