#pragma once

#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::race::view
{

// What a result overlay's builder hands over.
struct RaceResultOverlayParts
{
    ViewPart<vexa::platform::Text> TxtPlayerName;
    ViewPart<::vexa::game::TeamLogo> PlayerTeamLogo;
    ViewPart<vexa::platform::Text> TxtPlayerTeamName;
    ViewPart<vexa::platform::Text> TxtPlayerLapTokens;
    ViewPart<vexa::platform::Text> TxtTrophies;
    ViewPart<vexa::platform::Text> TxtOpponentName;
    ViewPart<::vexa::game::TeamLogo> OpponentTeamLogo;
    ViewPart<vexa::platform::Text> TxtOpponentTeamName;
    ViewPart<vexa::platform::Text> TxtOpponentLapTokens;
    ViewPart<vexa::platform::CanvasGroup> PnlPlayerRematchInfo;
    ViewPart<vexa::platform::CanvasGroup> PnlOpponentRematchInfo;
    ViewPart<vexa::platform::Button> BtnCollect;
    ViewPart<vexa::platform::Text> TxtCollect;
    ViewPart<vexa::platform::Button> BtnRematch;
    ViewPart<vexa::platform::Text> TxtRematch;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Text> TxtRaceResultLabel;
    ViewPart<vexa::platform::Text> TxtPlayerRematchInfo;
    ViewPart<vexa::platform::Text> TxtOpponentLeft;
    ViewPart<vexa::platform::Text> TxtOpponentRematchInfo;
};

// The screen after a race: the title, both players with their teams and lap tokens, the trophies won, a
// collect button and a rematch button with the panels of the rematch handshake.
class RaceResultOverlay : public ViewWithParts<GameView, RaceResultOverlayParts>
{
public:
    static constexpr float RematchInfoSeconds = 0.5f;
    static constexpr float RematchGoneSeconds = 0.2f;
    static constexpr float CenteredCollectWidth = 892.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCollect;
    vexa::platform::UiEvent<> OnRematch;

    // The player's lap tokens: a winner's as the tokens of the laps and those of the victory, joined by
    // " + ".
    static std::string PlayerLapTokensText(const RaceRewardEntity& reward, int victoryTokens);
    // The opponent's, split the same way when the player lost.
    static std::string OpponentLapTokensText(const RaceRewardEntity& reward, int victoryTokens);
    // The trophies, with the bonus after " + " when there is one.
    static std::string TrophiesText(const RaceRewardEntity& reward);

    // `playerTeam` and the reward's opponent team may be absent; `victoryTokens` is the race
    // configuration's.
    virtual void SetData(const std::string& playerName, const TeamEntity* playerTeam,
                         const RaceRewardEntity& reward, const IAssetManager* assetManager,
                         int victoryTokens);
    void SetTitle(bool winner);
    void HideRematchOption();
    void ShowPlayerRematchInfo();
    void ShowOpponentRematchInfo();
    void DisableRematch();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ShowTeam(const TeamEntity* team, const IAssetManager* assetManager,
                         ::vexa::game::TeamLogo& logo, vexa::platform::Text& name);
    void PopIn(vexa::platform::CanvasGroup& panel);
};

// What the winner overlay's builder hands over besides the base parts: the reward tiles.
struct WinnerRaceResultOverlayParts
{
    ViewPart<::vexa::game::ToolboxRewardItem> ToolboxRewardItem;
    ViewPart<::vexa::game::ToolboxRewardItem> CreditsRewardItem;
    ViewPart<vexa::platform::Text> TxtRewardLabel;
    ViewPart<vexa::platform::Text> TxtToolboxExtra;
    ViewPart<vexa::platform::GameObject> ObjToolboxExtra;
};

// Scene 63: the result with the toolbox and the credits won.
class WinnerRaceResultOverlay final : public ViewWithParts<RaceResultOverlay, WinnerRaceResultOverlayParts>
{
public:
    // The toolbox tile's text: the toolbox's name, or that the slots are full when none was won.
    static std::string ToolboxText(const RaceRewardEntity& reward);
    // The credits tile's text: the daily limit when none were won, else the credits with their bonus.
    static std::string CreditsText(const RaceRewardEntity& reward);

    WinnerRaceResultOverlay() = default;
    WinnerRaceResultOverlay(RaceResultOverlayParts parts, WinnerRaceResultOverlayParts reward)
        : ViewWithParts<RaceResultOverlay, WinnerRaceResultOverlayParts>(std::move(reward), std::move(parts))
    {
    }

    void SetData(const std::string& playerName, const TeamEntity* playerTeam, const RaceRewardEntity& reward,
                 const IAssetManager* assetManager, int victoryTokens) override;

    const WinnerRaceResultOverlayParts& Reward() const { return Parts(); }

protected:
    void Awake() override;
};

// Scene 58.
class LoserRaceResultOverlay final : public RaceResultOverlay
{
public:
    using RaceResultOverlay::RaceResultOverlay;
};

// Scene 62: after a friendly race, whose reward arrives collected.
class FriendlyRaceResultOverlay final : public RaceResultOverlay
{
public:
    using RaceResultOverlay::RaceResultOverlay;
};

}  // namespace vexa::game::race::view
