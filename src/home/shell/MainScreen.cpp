/*
 * Turns button presses into events and applies the state its callers pass in to the screen's
 * parts, without reading any store itself. Init comes first: it wires the buttons and records the
 * race button's resting position, which later offsets are measured from. The badge is driven by
 * two separate counts that share one label, and a pulse that re-arms itself through a delayed
 * call. Tween ids and tween owners are what let StopBlinking and OnDestroy end running animations.
 */
#include "home/shell/MainScreen.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::shell
{

void MainScreen::Init()
{
    ShowBadge(false);
    const MainScreenParts& parts = Parts();
    // Init may run again on the same view. Without this guard each button would gain a second
    // handler and one press would raise its event twice.
    if (!_buttonsWired)
    {
        Wire(parts.BtnBattle->OnClick, [this] { OnBattleClicked(); });
        Wire(parts.BtnUser->OnClick, [this] { OnUserInfoClick.Invoke(); });
        Wire(parts.BtnNews->OnClick, [this] { OnNewsClick.Invoke(); });
        Wire(parts.BtnChallenge->OnClick, [this] { OnChallengeClick.Invoke(); });
        Wire(parts.BtnLeaderBoard->OnClick, [this] { OnLeaderBoardClick.Invoke(); });
    }
    _buttonsWired = true;
    // The resting position that SetRaceButtonPosition adds its offset to. Until this is read, the
    // field holds a default vector.
    _raceBtnPosition = parts.BtnBattle->GetGameObject().GetTransform().LocalPosition();
    UpdateLocalization();
}

void MainScreen::OnDestroy()
{
    // Every call this view owns goes with it: none may act on a destroyed badge or marker.
    if (HasParts())
    {
        // The pulse runs on the badge object, not on this view's own object, so the cancel by
        // owner below does not stand in for this call. It needs Parts(), hence the check above.
        StopBlinking();
        if (auto* hint = Parts().Hint.Get()) vexa::platform::Tweens::Cancel(*hint);
    }
    // Ends the ring and glow tweens, which are started with this object as their owner.
    vexa::platform::Tweens::Cancel(GetGameObject());
    ViewWithParts::OnDestroy();
}

void MainScreen::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const MainScreenParts& parts = Parts();
    parts.TxtBattle->SetText(Translator::ToUpper(texts.label_race));
    parts.TxtLeaderBoard->SetText(texts.label_leaderboard);
    // The placeholder is written only while there is no team, so a language change does not
    // overwrite a real team name.
    if (!_hasTeam) parts.TxtTeamName->SetText(texts.label_no_team);
}

void MainScreen::UpdateUserName(const std::string& userName) { Parts().TxtUserName->SetText(userName); }
void MainScreen::UpdateTeamName(const std::string& teamName) { Parts().TxtTeamName->SetText(teamName); }
void MainScreen::UpdateLogo(std::optional<vexa::platform::Sprite> logoL1,
                            std::optional<vexa::platform::Sprite> logoL2, int backgroundColorIndex,
                            int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon)
{
    // Set here and not in UpdateTeamName: a caller that sets only the name would lose it to the
    // placeholder at the next UpdateLocalization.
    _hasTeam = true;
    Parts().TeamLogo->SetData(std::move(logoL1), std::move(logoL2), backgroundColorIndex,
                              foregroundColorIndex, std::move(overrideIcon));
}
void MainScreen::ResetLogo()
{
    // Cleared before UpdateLocalization runs, because that call restores the "no team" text only
    // when the flag is false.
    _hasTeam = false;
    Parts().TeamLogo->Reset();
    UpdateLocalization();
}
void MainScreen::EnableBattle() { Parts().BtnBattle->GetGameObject().SetActive(true); }
void MainScreen::DisableBattle() { Parts().BtnBattle->GetGameObject().SetActive(false); }
void MainScreen::ShowNews() { Parts().BtnNews->GetGameObject().SetActive(true); }
void MainScreen::HideNews() { Parts().BtnNews->GetGameObject().SetActive(false); }
void MainScreen::ShowChallenges() { Parts().BtnChallenge->GetGameObject().SetActive(true); }
void MainScreen::HideChallenges() { Parts().BtnChallenge->GetGameObject().SetActive(false); }

void MainScreen::ShowHint()
{
    vexa::platform::GameObject& hint = *Parts().Hint;
    // The active flag doubles as "the animation is running". A second call would otherwise start
    // another looping tween, measured from wherever the first had moved the hint.
    if (hint.ActiveSelf()) return;
    hint.SetActive(true);
    // The target is relative to the current position: a hint at y 100 is tweened towards 76, over
    // one second per loop.
    if (auto* rect = hint.GetComponent<vexa::platform::RectTransform>())
        vexa::platform::Tweens::MoveAnchoredY(*rect, rect->AnchoredPosition().y - 24.0f, 1.0f)
            .SetEase(vexa::platform::Ease::Punch)
            .SetLoopRestart();
}

void MainScreen::HideHint()
{
    vexa::platform::GameObject& hint = *Parts().Hint;
    if (!hint.ActiveSelf()) return;
    // The tween loops without an end of its own, so it has to be cancelled here and not just
    // hidden with the object.
    vexa::platform::Tweens::Cancel(hint);
    hint.SetActive(false);
}

void MainScreen::ShowSecondaryUi()
{
    vexa::platform::CanvasGroup& group = *Parts().SecondaryUi;
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

void MainScreen::HideSecondaryUi()
{
    // The group is hidden by alpha while its object stays active, so input is switched off
    // separately; otherwise invisible buttons could still take presses.
    vexa::platform::CanvasGroup& group = *Parts().SecondaryUi;
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
}

// ShowSecondaryUi and HideSecondaryUi set alpha to 1 or 0, so the midpoint tells them apart
// without an exact float comparison.
bool MainScreen::IsSecondaryUiShown() const { return Parts().SecondaryUi->Alpha() > 0.5f; }

void MainScreen::SetRaceButtonInteractable(bool interactable)
{
    Parts().BtnBattle->SetInteractable(interactable);
}

void MainScreen::SetRaceButtonPosition(float yOffset)
{
    // Always computed from the stored resting position, so repeated calls do not add up: with a
    // resting y of 100, an offset of -80 gives 20 and an offset of 0 gives 100 again.
    Parts().BtnBattle->GetGameObject().GetTransform().SetLocalPosition(
        {_raceBtnPosition.x, _raceBtnPosition.y + yOffset, _raceBtnPosition.z});
}

void MainScreen::OnBattleClicked()
{
    // Disabled before the event is raised. A listener may enable the button again during Invoke,
    // and disabling it afterwards would undo that.
    SetRaceButtonInteractable(false);
    const MainScreenParts& parts = Parts();
    // The tween callbacks hold handles and look the element up at each step, since it may be
    // destroyed while the animation runs.
    vexa::platform::Handle<vexa::platform::RectTransform> ring = parts.BtnBattleRing.Get();
    const auto setHeight = [ring](float height) {
        if (auto* live = ring.Get())
            live->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
    };
    // Grows the ring from its current height to RingHeight, then collapses it to 0 so that the
    // next press starts from nothing.
    vexa::platform::Tweens::Value(&GetGameObject(), ring->Height(), RingHeight, RingSeconds, setHeight)
        .SetOnComplete([setHeight] { setHeight(0.0f); });
    vexa::platform::Handle<vexa::platform::Image> glow = parts.BtnBattleHover.Get();
    vexa::platform::Tweens::Alpha(
        &GetGameObject(),
        [glow] {
            auto* live = glow.Get();
            return live != nullptr ? live->GetColor().a : 0.0f;
        },
        [glow](float alpha) {
            if (auto* live = glow.Get())
            {
                // Only the alpha is replaced, so the glow keeps its tint while it fades in.
                // Completion then sets it to fully transparent.
                vexa::platform::Color color = live->GetColor();
                color.a = alpha;
                live->SetColor(color);
            }
        },
        1.0f, GlowSeconds)
        .SetOnComplete([glow] {
            if (auto* live = glow.Get()) live->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        });
    OnBattle.Invoke();
}

void MainScreen::ShowBadge(bool show)
{
    vexa::platform::CanvasGroup& group = *Parts().NotificationBadgeGroup;
    group.SetAlpha(show ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(show);
}

bool MainScreen::IsBadgeShown() const { return Parts().NotificationBadgeGroup->Alpha() > 0.5f; }

std::string MainScreen::BadgeLabel() const { return Parts().TxtNotificationBadge->GetText(); }

void MainScreen::UpdateBadgeLabel()
{
    // One label serves both sources: 3 unread messages and 2 fulfilled achievements read "5".
    Parts().TxtNotificationBadge->SetText(std::to_string(_inboxBadgeCount + _achievementBadgeCount));
}

void MainScreen::UpdateNotificationBadgeForInbox(int count)
{
    if (count > 0)
    {
        _inboxBadgeCount = count;
        ShowBadge(true);
        // One cycle per badge: a new count restarts it.
        StopBlinking();
        Blink();
    }
    else
    {
        _inboxBadgeCount = 0;
        // The achievements may still need the badge. With 2 fulfilled, an inbox count of 0 leaves
        // it visible and the label falls to "2".
        if (_achievementBadgeCount == 0)
        {
            ShowBadge(false);
            StopBlinking();
        }
    }
    UpdateBadgeLabel();
}

void MainScreen::UpdateNotificationBadgeForAchievements(int count)
{
    if (count >= 1)
    {
        _achievementBadgeCount = count;
        ShowBadge(true);
    }
    else
    {
        _achievementBadgeCount = 0;
        // Mirrors the inbox case: the badge is hidden only when neither source has anything to
        // count.
        if (_inboxBadgeCount == 0) ShowBadge(false);
    }
    UpdateBadgeLabel();
}

void MainScreen::Blink()
{
    // One cycle is a pulse to BlinkScale, then a pause of BlinkPauseSeconds, then Blink again. One
    // of the two ids is set in each phase, which is what IsBlinking reads, and each callback
    // clears its own id before the next phase begins.
    _pulseId = vexa::platform::Tweens::Scale(*Parts().NotificationBadge, {BlinkScale, BlinkScale, BlinkScale},
                                             BlinkSeconds)
                   .SetEase(vexa::platform::Ease::InCubic)
                   .SetLoopPingPong(1)
                   .SetOnComplete(WhileAlive(this,
                                             [this] {
                                                 _pulseId = 0;
                                                 _delayedBlinkId = vexa::platform::Tweens::DelayedCall(
                                                                       &GetGameObject(), BlinkPauseSeconds,
                                                                       WhileAlive(this,
                                                                                  [this] {
                                                                                      _delayedBlinkId = 0;
                                                                                      Blink();
                                                                                  }))
                                                                       .Id();
                                             }))
                   .Id();
}

void MainScreen::StopBlinking()
{
    // Cancelling the pause breaks the cycle between pulses, because that delayed call is what
    // would start the next one.
    if (_delayedBlinkId != 0) vexa::platform::Tweens::Cancel(_delayedBlinkId);
    _delayedBlinkId = 0;
    if (_pulseId != 0)
    {
        vexa::platform::Tweens::Cancel(_pulseId);
        // A pulse cut off midway leaves the badge at some scale between 1 and 1.5, so its normal
        // size is restored.
        if (auto* badge = Parts().NotificationBadge.Get())
            badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    _pulseId = 0;
}

}  // namespace vexa::game::home::shell
