#include "home/shell/MainScreen.h"

#include "framework/views/ComponentCache.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <cctype>

namespace vexa::game::home::shell
{
namespace
{
template <typename T>
vexa::platform::Handle<T> Part(vexa::platform::GameObject& root, std::string_view name)
{
    return ComponentCache::FindNamed<T>(root, name);
}

vexa::platform::GameObject* ObjectPart(vexa::platform::GameObject& root, std::string_view name)
{
    return root.FindChild(name);
}

void SetLabel(vexa::platform::Button* button, std::string text)
{
    if (button == nullptr) return;
    if (auto* label = button->GetComponentInChildren<vexa::platform::Text>(true))
        label->SetText(std::move(text));
}

void SetActive(vexa::platform::Button* button, bool active)
{
    if (button != nullptr) button->GetGameObject().SetActive(active);
}
}  // namespace

void MainScreen::Awake()
{
    vexa::platform::GameObject& root = GetGameObject();
    _btnBattle = Part<vexa::platform::Button>(root, "BtnBattle");
    _btnUser = Part<vexa::platform::Button>(root, "BtnUser");
    _btnNews = Part<vexa::platform::Button>(root, "BtnNews");
    _btnChallenge = Part<vexa::platform::Button>(root, "BtnChallenge");
    _btnLeaderBoard = Part<vexa::platform::Button>(root, "BtnLeaderBoard");
    _btnBattleHover = Part<vexa::platform::Image>(root, "BtnBattleHover");
    _btnBattleRing = Part<vexa::platform::RectTransform>(root, "BtnBattleRing");
    _teamLogo = Part<TeamLogo>(root, "TeamLogo");
    _txtUserName = Part<vexa::platform::Text>(root, "TxtUserName");
    _txtTeamName = Part<vexa::platform::Text>(root, "TxtTeamName");
    _secondaryUi = Part<vexa::platform::CanvasGroup>(root, "SecondaryUi");
    _hint = ObjectPart(root, "Hint");
    _notificationBadge = ObjectPart(root, "NotificationBadge");
    LocalizedGameView::Awake();
}

void MainScreen::Init()
{
    ShowBadge(false);
    const auto wire = [this](vexa::platform::Button* button, std::function<void()> handler) {
        if (button != nullptr) _listeners.push_back(button->OnClick.AddListener(std::move(handler)));
    };
    if (!_initialised)
    {
        wire(_btnBattle.Get(), [this] { OnBattleClicked(); });
        wire(_btnUser.Get(), [this] { OnUserInfoClick.Invoke(); });
        wire(_btnNews.Get(), [this] { OnNewsClick.Invoke(); });
        wire(_btnChallenge.Get(), [this] { OnChallengeClick.Invoke(); });
        wire(_btnLeaderBoard.Get(), [this] { OnLeaderBoardClick.Invoke(); });
    }
    _initialised = true;
    if (auto* battle = _btnBattle.Get())
        _raceBtnPosition = battle->GetGameObject().GetTransform().LocalPosition();
    UpdateLocalization();
}

void MainScreen::OnDestroy()
{
    // Every call this view owns goes with it: none may act on a destroyed badge or marker.
    StopBlinking();
    if (auto* hint = _hint.Get()) vexa::platform::Tweens::Cancel(*hint);
    vexa::platform::Tweens::Cancel(GetGameObject());
    for (auto* button :
         {_btnBattle.Get(), _btnUser.Get(), _btnNews.Get(), _btnChallenge.Get(), _btnLeaderBoard.Get()})
        if (button != nullptr) button->OnClick.RemoveAllListeners();
    _listeners.clear();
    LocalizedGameView::OnDestroy();
}

void MainScreen::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    SetLabel(_btnBattle.Get(), Translator::ToUpper(texts.label_race));
    SetLabel(_btnLeaderBoard.Get(), texts.label_leaderboard);
    if (!_hasTeam)
        if (auto* team = _txtTeamName.Get()) team->SetText(texts.label_no_team);
}

void MainScreen::UpdateUserName(const std::string& userName)
{
    if (auto* text = _txtUserName.Get()) text->SetText(userName);
}
void MainScreen::UpdateTeamName(const std::string& teamName)
{
    if (auto* text = _txtTeamName.Get()) text->SetText(teamName);
}
void MainScreen::UpdateLogo(std::optional<vexa::platform::Sprite> logoL1,
                            std::optional<vexa::platform::Sprite> logoL2, int backgroundColorIndex,
                            int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon)
{
    _hasTeam = true;
    if (auto* logo = _teamLogo.Get())
        logo->SetData(std::move(logoL1), std::move(logoL2), backgroundColorIndex, foregroundColorIndex,
                      std::move(overrideIcon));
}
void MainScreen::ResetLogo()
{
    _hasTeam = false;
    if (auto* logo = _teamLogo.Get()) logo->Reset();
    UpdateLocalization();
}
void MainScreen::EnableBattle() { SetActive(_btnBattle.Get(), true); }
void MainScreen::DisableBattle() { SetActive(_btnBattle.Get(), false); }
void MainScreen::ShowNews() { SetActive(_btnNews.Get(), true); }
void MainScreen::HideNews() { SetActive(_btnNews.Get(), false); }
void MainScreen::ShowChallenges() { SetActive(_btnChallenge.Get(), true); }
void MainScreen::HideChallenges() { SetActive(_btnChallenge.Get(), false); }

void MainScreen::ShowHint()
{
    auto* hint = _hint.Get();
    if (hint == nullptr || hint->ActiveSelf()) return;
    hint->SetActive(true);
    if (auto* rect = hint->GetComponent<vexa::platform::RectTransform>())
        vexa::platform::Tweens::MoveAnchoredY(*rect, rect->AnchoredPosition().y - 24.0f, 1.0f)
            .SetEase(vexa::platform::Ease::Punch)
            .SetLoopRestart();
}

void MainScreen::HideHint()
{
    auto* hint = _hint.Get();
    if (hint == nullptr || !hint->ActiveSelf()) return;
    vexa::platform::Tweens::Cancel(*hint);
    hint->SetActive(false);
}

void MainScreen::ShowSecondaryUi()
{
    if (auto* group = _secondaryUi.Get())
    {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void MainScreen::HideSecondaryUi()
{
    if (auto* group = _secondaryUi.Get())
    {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

bool MainScreen::IsSecondaryUiShown() const
{
    auto* group = _secondaryUi.Get();
    return group != nullptr && group->Alpha() > 0.5f;
}

void MainScreen::SetRaceButtonInteractable(bool interactable)
{
    if (auto* battle = _btnBattle.Get()) battle->SetInteractable(interactable);
}

void MainScreen::SetRaceButtonPosition(float yOffset)
{
    if (auto* battle = _btnBattle.Get())
        battle->GetGameObject().GetTransform().SetLocalPosition(
            {_raceBtnPosition.x, _raceBtnPosition.y + yOffset, _raceBtnPosition.z});
}

void MainScreen::OnBattleClicked()
{
    SetRaceButtonInteractable(false);
    if (auto* ring = _btnBattleRing.Get())
    {
        vexa::platform::Handle<vexa::platform::RectTransform> ringHandle = ring;
        const auto setHeight = [ringHandle](float height) {
            if (auto* live = ringHandle.Get())
                live->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
        };
        vexa::platform::Tweens::Value(&GetGameObject(), ring->Height(), RingHeight, RingSeconds, setHeight)
            .SetOnComplete([setHeight] { setHeight(0.0f); });
    }
    if (auto* glow = _btnBattleHover.Get())
    {
        vexa::platform::Handle<vexa::platform::Image> glowHandle = glow;
        vexa::platform::Tweens::Alpha(
            &GetGameObject(),
            [glowHandle] {
                auto* live = glowHandle.Get();
                return live != nullptr ? live->GetColor().a : 0.0f;
            },
            [glowHandle](float alpha) {
                if (auto* live = glowHandle.Get())
                {
                    vexa::platform::Color color = live->GetColor();
                    color.a = alpha;
                    live->SetColor(color);
                }
            },
            1.0f, GlowSeconds)
            .SetOnComplete([glowHandle] {
                if (auto* live = glowHandle.Get()) live->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
            });
    }
    OnBattle.Invoke();
}

void MainScreen::ShowBadge(bool show)
{
    if (auto* badge = _notificationBadge.Get())
        if (auto* group = badge->GetComponent<vexa::platform::CanvasGroup>())
        {
            group->SetAlpha(show ? 1.0f : 0.0f);
            group->SetBlocksRaycasts(show);
        }
}

bool MainScreen::IsBadgeShown() const
{
    auto* badge = _notificationBadge.Get();
    auto* group = badge != nullptr ? badge->GetComponent<vexa::platform::CanvasGroup>() : nullptr;
    return group != nullptr && group->Alpha() > 0.5f;
}

std::string MainScreen::BadgeLabel() const
{
    auto* badge = _notificationBadge.Get();
    auto* label = badge != nullptr ? badge->GetComponentInChildren<vexa::platform::Text>(true) : nullptr;
    return label != nullptr ? label->GetText() : std::string();
}

void MainScreen::UpdateBadgeLabel()
{
    auto* badge = _notificationBadge.Get();
    if (auto* label = badge != nullptr ? badge->GetComponentInChildren<vexa::platform::Text>(true) : nullptr)
        label->SetText(std::to_string(_inboxBadgeCount + _achievementBadgeCount));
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
        if (_inboxBadgeCount == 0) ShowBadge(false);
    }
    UpdateBadgeLabel();
}

void MainScreen::Blink()
{
    auto* badge = _notificationBadge.Get();
    if (badge == nullptr) return;
    vexa::platform::Handle<MainScreen> self = this;
    _pulseId =
        vexa::platform::Tweens::Scale(*badge, {BlinkScale, BlinkScale, BlinkScale}, BlinkSeconds)
            .SetEase(vexa::platform::Ease::InCubic)
            .SetLoopPingPong(1)
            .SetOnComplete([self] {
                auto* screen = self.Get();
                if (screen == nullptr) return;
                screen->_pulseId = 0;
                screen->_delayedBlinkId =
                    vexa::platform::Tweens::DelayedCall(&screen->GetGameObject(), BlinkPauseSeconds, [self] {
                        if (auto* again = self.Get())
                        {
                            again->_delayedBlinkId = 0;
                            again->Blink();
                        }
                    }).Id();
            })
            .Id();
}

void MainScreen::StopBlinking()
{
    if (_delayedBlinkId != 0) vexa::platform::Tweens::Cancel(_delayedBlinkId);
    _delayedBlinkId = 0;
    if (_pulseId != 0)
    {
        vexa::platform::Tweens::Cancel(_pulseId);
        if (auto* badge = _notificationBadge.Get()) badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    _pulseId = 0;
}

}  // namespace vexa::game::home::shell
