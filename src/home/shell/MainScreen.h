#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::home::shell
{

// The middle Home screen: the player's name and team, the race button, the profile, news, challenge and
// leaderboard buttons, secondary controls hidden until the player has a league, a hint over the race button
// and one badge counting unread inbox messages and fulfilled achievements. Parts by name: "BtnBattle",
// "BtnUser", "BtnNews", "BtnChallenge", "BtnLeaderBoard" (labels in a child "Text"), "BtnBattleHover" (the
// glow flashed on a press), "BtnBattleRing" (the ring that grows on a press), "TxtUserName", "TxtTeamName",
// "TeamLogo", "SecondaryUi", and the direct children "Hint" and "NotificationBadge" (label "TxtLabel").
class MainScreen : public LocalizedGameView
{
public:
    static constexpr float BlinkScale = 1.5f;
    static constexpr float BlinkSeconds = 0.25f;
    static constexpr float BlinkPauseSeconds = 2.0f;
    static constexpr float RingHeight = 510.0f;
    static constexpr float RingSeconds = 0.3f;
    static constexpr float GlowSeconds = 0.15f;

    vexa::platform::UiEvent<> OnBattle;
    vexa::platform::UiEvent<> OnUserInfoClick;
    vexa::platform::UiEvent<> OnNewsClick;
    vexa::platform::UiEvent<> OnChallengeClick;
    vexa::platform::UiEvent<> OnLeaderBoardClick;

    void Init();
    void UpdateLocalization() override;
    void UpdateUserName(const std::string& userName);
    void UpdateTeamName(const std::string& teamName);
    void UpdateLogo(std::optional<vexa::platform::Sprite> logoL1,
                    std::optional<vexa::platform::Sprite> logoL2, int backgroundColorIndex,
                    int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon);
    void ResetLogo();
    void EnableBattle();
    void DisableBattle();
    void ShowNews();
    void HideNews();
    void ShowChallenges();
    void HideChallenges();
    void ShowHint();
    void HideHint();
    void ShowSecondaryUi();
    void HideSecondaryUi();
    void SetRaceButtonInteractable(bool interactable);
    void SetRaceButtonPosition(float yOffset);
    void UpdateNotificationBadgeForInbox(int count);
    void UpdateNotificationBadgeForAchievements(int count);
    void StopBlinking();

    vexa::platform::Button* BattleButton() const { return _btnBattle.Get(); }
    vexa::platform::GameObject* Badge() const { return _notificationBadge.Get(); }
    TeamLogo* Logo() const { return _teamLogo.Get(); }
    vexa::platform::Image* BattleHover() const { return _btnBattleHover.Get(); }
    vexa::platform::RectTransform* BattleRing() const { return _btnBattleRing.Get(); }
    std::string BadgeLabel() const;
    bool IsBadgeShown() const;
    bool IsBlinking() const { return _delayedBlinkId != 0 || _pulseId != 0; }
    bool IsSecondaryUiShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleClicked();
    void Blink();
    void ShowBadge(bool show);
    void UpdateBadgeLabel();

    vexa::platform::Handle<vexa::platform::Button> _btnBattle;
    vexa::platform::Handle<vexa::platform::Button> _btnUser;
    vexa::platform::Handle<vexa::platform::Button> _btnNews;
    vexa::platform::Handle<vexa::platform::Button> _btnChallenge;
    vexa::platform::Handle<vexa::platform::Button> _btnLeaderBoard;
    vexa::platform::Handle<vexa::platform::Image> _btnBattleHover;
    vexa::platform::Handle<vexa::platform::RectTransform> _btnBattleRing;
    vexa::platform::Handle<TeamLogo> _teamLogo;
    vexa::platform::Handle<vexa::platform::Text> _txtUserName;
    vexa::platform::Handle<vexa::platform::Text> _txtTeamName;
    vexa::platform::Handle<vexa::platform::CanvasGroup> _secondaryUi;
    vexa::platform::Handle<vexa::platform::GameObject> _hint;
    vexa::platform::Handle<vexa::platform::GameObject> _notificationBadge;
    bool _hasTeam = false;
    bool _initialised = false;
    vexa::platform::Vector3 _raceBtnPosition{};
    int _inboxBadgeCount = 0;
    int _achievementBadgeCount = 0;
    vexa::platform::TweenId _delayedBlinkId = 0;
    vexa::platform::TweenId _pulseId = 0;
    std::vector<vexa::platform::UiListenerId> _listeners;
};

}  // namespace vexa::game::home::shell
