/*
 * Turns a race reward into the texts of the result screens and animates the rematch panels. Awake
 * sets the fixed labels and forwards button clicks to the view's events; SetData later fills in
 * names, teams, tokens and trophies through small text helpers. The rematch methods then change
 * the buttons and panels as the handshake proceeds. The winner's screen runs the same steps and
 * adds its toolbox and credits tiles. Apart from Awake and OnDestroy, the methods use the parts
 * unchecked, so callers must test HasParts first.
 */
#include "race/view/RaceResultOverlay.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
std::string Joined(int first, int second) { return std::to_string(first) + " + " + std::to_string(second); }
}  // namespace

std::string RaceResultOverlay::PlayerLapTokensText(const RaceRewardEntity& reward, int victoryTokens)
{
    // The stored total already contains the victory tokens, so they are taken out before being
    // shown apart: a winner with 15 tokens and 5 for the victory reads "10 + 5", a loser with 15
    // reads "15".
    if (reward.winner) return Joined(reward.lap_tokens - victoryTokens, victoryTokens);
    return std::to_string(reward.lap_tokens);
}

std::string RaceResultOverlay::OpponentLapTokensText(const RaceRewardEntity& reward, int victoryTokens)
{
    // The flag is the player's, so the split applies when it is false: the opponent then won. A
    // total of 18 with 5 victory tokens reads "13 + 5".
    if (reward.winner) return std::to_string(reward.opponent_lap_tokens);
    return Joined(reward.opponent_lap_tokens - victoryTokens, victoryTokens);
}

std::string RaceResultOverlay::TrophiesText(const RaceRewardEntity& reward)
{
    // Unlike the lap tokens, the bonus is not subtracted from the first number: 30 trophies with a
    // bonus of 5 read "30 + 5".
    if (reward.trophies_bonus > 0) return Joined(reward.trophies, reward.trophies_bonus);
    return std::to_string(reward.trophies);
}

void RaceResultOverlay::Awake()
{
    if (HasParts())
    {
        const RaceResultOverlayParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtRaceResultLabel->SetText(texts.label_race_result);
        // Both panels start invisible through their alpha while their objects stay as they are;
        // PopIn later raises the alpha.
        parts.PnlPlayerRematchInfo->SetAlpha(0.0f);
        parts.PnlOpponentRematchInfo->SetAlpha(0.0f);
        parts.TxtPlayerRematchInfo->SetText(texts.text_want_rematch);
        parts.TxtOpponentRematchInfo->SetText(texts.text_want_rematch);
        parts.TxtOpponentLeft->SetText(texts.label_opponent_left);
        parts.TxtCollect->SetText(Translator::ToUpper(texts.label_leave));
        // The view does not act on a click itself. It passes it on through its own event, which
        // the mediator listens to.
        Wire(parts.BtnCollect->OnClick, [this] { OnCollect.Invoke(); });
        Wire(parts.BtnRematch->OnClick, [this] { OnRematch.Invoke(); });
    }
    GameView::Awake();
}

void RaceResultOverlay::OnDestroy()
{
    // PopIn and DisableRematch start scale tweens on these panels. They are cancelled before
    // teardown so that none keeps running on a destroyed object; a panel that is already gone is
    // skipped.
    if (HasParts())
        for (vexa::platform::CanvasGroup* panel :
             {Parts().PnlPlayerRematchInfo.Get(), Parts().PnlOpponentRematchInfo.Get()})
            if (panel != nullptr) vexa::platform::Tweens::Cancel(panel->GetGameObject());
    ViewWithParts::OnDestroy();
}

void RaceResultOverlay::ShowTeam(const TeamEntity* team, const IAssetManager* assetManager,
                                 ::vexa::game::TeamLogo& logo, vexa::platform::Text& name)
{
    // Without a team the label is set and the logo is left untouched.
    if (team == nullptr)
    {
        name.SetText(Translator::GetTranslation().label_no_team);
        return;
    }
    // Without an asset manager the logo layers are passed as absent, while the colours and the
    // team name are still applied.
    logo.SetData(assetManager ? assetManager->GetTeamLogoL1(team->LogoIndex) : std::nullopt,
                 assetManager ? assetManager->GetTeamLogoL2(team->LogoIndex) : std::nullopt,
                 team->BackgroundColorIndex, team->ForegroundColorIndex,
                 assetManager ? assetManager->GetTeamLogoOverride(team->LogoOverrideIndex) : std::nullopt);
    name.SetText(team->name);
}

void RaceResultOverlay::SetData(const std::string& playerName, const TeamEntity* playerTeam,
                                const RaceRewardEntity& reward, const IAssetManager* assetManager,
                                int victoryTokens)
{
    const RaceResultOverlayParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    SetTitle(reward.winner);
    // The same button offers a rematch to a winner and a revenge to a loser; the click raises the
    // same event either way.
    parts.TxtRematch->SetText(Translator::ToUpper(reward.winner ? texts.label_rematch : texts.label_revenge));
    parts.TxtPlayerName->SetText(playerName);
    ShowTeam(playerTeam, assetManager, *parts.PlayerTeamLogo, *parts.TxtPlayerTeamName);
    parts.TxtPlayerLapTokens->SetText(PlayerLapTokensText(reward, victoryTokens));
    parts.TxtTrophies->SetText(TrophiesText(reward));
    // The opponent's row may be absent, in which case a general label stands in for the name.
    parts.TxtOpponentName->SetText(reward.opponent ? reward.opponent->name : texts.label_opponent);
    ShowTeam(reward.v_opponent_team.get(), assetManager, *parts.OpponentTeamLogo, *parts.TxtOpponentTeamName);
    parts.TxtOpponentLapTokens->SetText(OpponentLapTokensText(reward, victoryTokens));
}

void RaceResultOverlay::SetTitle(bool winner)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // Text and colour are set together, so a later call with the other outcome fully replaces the
    // earlier title.
    vexa::platform::Text& title = *Parts().TxtTitle;
    title.SetText(winner ? texts.label_you_win : texts.label_you_lose);
    title.SetColor(winner ? ColorConstants::WinnerColor : ColorConstants::LoserColor);
}

void RaceResultOverlay::HideRematchOption()
{
    const RaceResultOverlayParts& parts = Parts();
    parts.BtnRematch->GetGameObject().SetActive(false);
    // Replaces the leave label that Awake wrote, so this has to run after Awake.
    parts.TxtCollect->SetText(Translator::GetTranslation().label_ok);
    if (auto* rect = parts.BtnCollect->GetGameObject().GetComponent<vexa::platform::RectTransform>())
    {
        // With the rematch button gone, the collect button moves to its horizontal anchor position
        // and takes the fixed width; its height and vertical position do not change.
        rect->SetAnchoredPositionX(0.0f);
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal,
                                        CenteredCollectWidth);
    }
}

void RaceResultOverlay::PopIn(vexa::platform::CanvasGroup& panel)
{
    // The alpha has to rise first, as Awake left it at 0 and the scaling would otherwise be
    // invisible. The panel grows from nothing over half a second, and OutBack carries it slightly
    // past full size before it settles.
    panel.SetAlpha(1.0f);
    vexa::platform::Tweens::Scale(panel.GetGameObject(), vexa::platform::Vector3::Zero(),
                                  vexa::platform::Vector3::One(), RematchInfoSeconds)
        .SetEase(vexa::platform::Ease::OutBack);
}

void RaceResultOverlay::ShowPlayerRematchInfo()
{
    const RaceResultOverlayParts& parts = Parts();
    // The button stays visible but takes no further clicks, so the player cannot ask again while
    // waiting.
    parts.BtnRematch->SetInteractable(false);
    PopIn(*parts.PnlPlayerRematchInfo);
}

void RaceResultOverlay::ShowOpponentRematchInfo() { PopIn(*Parts().PnlOpponentRematchInfo); }

void RaceResultOverlay::DisableRematch()
{
    const RaceResultOverlayParts& parts = Parts();
    // The panel shrinks over 0.2 seconds while the button vanishes at once. If the opponent never
    // asked, the panel still has alpha 0 and the shrinking is not seen.
    vexa::platform::Tweens::Scale(parts.PnlOpponentRematchInfo->GetGameObject(),
                                  vexa::platform::Vector3::Zero(), RematchGoneSeconds);
    parts.BtnRematch->GetGameObject().SetActive(false);
}

std::string WinnerRaceResultOverlay::ToolboxText(const RaceRewardEntity& reward)
{
    // The type is appended to a label prefix to form the translation key, so a new toolbox type
    // needs a matching label. The word "none" marks that no toolbox was won.
    if (reward.toolbox_type != "none")
        return Translator::GetTranslation(std::string(Translator::LabelToolboxPrefix) + reward.toolbox_type);
    return Translator::GetTranslation().label_toolbox_slots_full;
}

std::string WinnerRaceResultOverlay::CreditsText(const RaceRewardEntity& reward)
{
    // The credits are tested before the bonus, so 0 credits show the daily limit whatever the
    // bonus is. 120 credits without a bonus read "+120"; with a bonus of 30 they read "120 + 30",
    // without the leading plus.
    if (reward.soft <= 0) return Translator::GetTranslation().label_daily_limit_reached;
    if (reward.soft_bonus <= 0) return "+" + std::to_string(reward.soft);
    return Joined(reward.soft, reward.soft_bonus);
}

void WinnerRaceResultOverlay::Awake()
{
    // HasParts and Parts mean the winner's own parts here. The base Awake checks its own set
    // separately and runs in either case.
    if (HasParts()) Parts().TxtRewardLabel->SetText(Translator::GetTranslation().label_your_reward);
    RaceResultOverlay::Awake();
}

void WinnerRaceResultOverlay::SetData(const std::string& playerName, const TeamEntity* playerTeam,
                                      const RaceRewardEntity& reward, const IAssetManager* assetManager,
                                      int victoryTokens)
{
    // The base fills the shared texts from its own parts; the lines below touch just the winner's
    // tiles.
    RaceResultOverlay::SetData(playerName, playerTeam, reward, assetManager, victoryTokens);
    const WinnerRaceResultOverlayParts& parts = Parts();
    // A won toolbox passes its sprite, or an absent one without an asset manager. Otherwise the
    // tile gets text alone.
    if (reward.toolbox_type != "none")
        parts.ToolboxRewardItem->SetData(
            ToolboxText(reward),
            assetManager ? assetManager->GetToolboxSprite(reward.toolbox_type) : std::nullopt);
    else
        parts.ToolboxRewardItem->SetData(ToolboxText(reward));
    // A bonus of 2 shows "+2". Without a bonus the extra object keeps the state its builder gave
    // it.
    if (reward.toolbox_card_bonus > 0)
    {
        parts.ObjToolboxExtra->SetActive(true);
        parts.TxtToolboxExtra->SetText("+" + std::to_string(reward.toolbox_card_bonus));
    }
    parts.CreditsRewardItem->SetData(CreditsText(reward));
}

}  // namespace vexa::game::race::view
