#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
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
#include <vector>

namespace vexa::game::home::shell
{

// What the main screen's builder hands over.
struct MainScreenParts
{
    ViewPart<vexa::platform::Text> TxtUserName;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Button> BtnUser;
    ViewPart<vexa::platform::Button> BtnBattle;
    ViewPart<vexa::platform::Text> TxtBattle;
    // The ring that grows on a press.
    ViewPart<vexa::platform::RectTransform> BtnBattleRing;
    // The glow flashed on a press.
    ViewPart<vexa::platform::Image> BtnBattleHover;
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    // Hidden until the player has a league.
    ViewPart<vexa::platform::CanvasGroup> SecondaryUi;
    ViewPart<vexa::platform::Button> BtnNews;
    ViewPart<vexa::platform::Button> BtnChallenge;
    ViewPart<vexa::platform::Button> BtnLeaderBoard;
    ViewPart<vexa::platform::Text> TxtLeaderBoard;
    ViewPart<vexa::platform::GameObject> NotificationBadge;
    ViewPart<vexa::platform::CanvasGroup> NotificationBadgeGroup;
    ViewPart<vexa::platform::Text> TxtNotificationBadge;
    // The pointer over the race button.
    ViewPart<vexa::platform::GameObject> Hint;
};

// The middle Home screen: the player's name and team, the race button, the profile, news, challenge and
// leaderboard buttons, secondary controls hidden until the player has a league, a hint over the race button
// and one badge counting unread inbox messages and fulfilled achievements.
class MainScreen : public ViewWithParts<LocalizedGameView, MainScreenParts>
{
public:
    static constexpr float BlinkScale = 1.5f;
    static constexpr float BlinkSeconds = 0.25f;
    static constexpr float BlinkPauseSeconds = 2.0f;
    static constexpr float RingHeight = 510.0f;
    static constexpr float RingSeconds = 0.3f;
    static constexpr float GlowSeconds = 0.15f;

    using ViewWithParts::ViewWithParts;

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

    vexa::platform::Button* BattleButton() const { return Parts().BtnBattle.Get(); }
    vexa::platform::GameObject* Badge() const { return Parts().NotificationBadge.Get(); }
    TeamLogo* Logo() const { return Parts().TeamLogo.Get(); }
    vexa::platform::Image* BattleHover() const { return Parts().BtnBattleHover.Get(); }
    vexa::platform::RectTransform* BattleRing() const { return Parts().BtnBattleRing.Get(); }
    std::string BadgeLabel() const;
    bool IsBadgeShown() const;
    bool IsBlinking() const { return _delayedBlinkId != 0 || _pulseId != 0; }
    bool IsSecondaryUiShown() const;

protected:
    void OnDestroy() override;

private:
    void OnBattleClicked();
    void Blink();
    void ShowBadge(bool show);
    void UpdateBadgeLabel();

    bool _hasTeam = false;
    vexa::platform::Vector3 _raceBtnPosition{};
    int _inboxBadgeCount = 0;
    int _achievementBadgeCount = 0;
    vexa::platform::TweenId _delayedBlinkId = 0;
    vexa::platform::TweenId _pulseId = 0;
    // By the first Init.
    bool _buttonsWired = false;
};

}  // namespace vexa::game::home::shell
