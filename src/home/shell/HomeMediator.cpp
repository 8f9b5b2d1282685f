/*
 * Decides what the player meets in Home and keeps the pager, the tabs and the hints in step with
 * the account rows. On registration the first screen is chosen, then the rows already in the
 * account model pass through the same handlers that later row signals call. Screen requests go out
 * as SlideShowSlideToSignal, and _currentScreen follows when the view reports the change back. The
 * tab lock, the tutorial overlay and the navigation hint all read _currentScreen, so it has to be
 * set before those handlers run.
 */
#include "home/shell/HomeMediator.h"

#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeConstants.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <array>
#include <string>

namespace vexa::game::home::shell
{
namespace
{
constexpr std::int32_t Bits(std::initializer_list<TutorialSteps> steps)
{
    std::int32_t mask = 0;
    for (TutorialSteps step : steps) mask |= static_cast<std::int32_t>(step);
    return mask;
}
// A user object with id 0 counts as no user, just like a null pointer.
bool HasId(const std::shared_ptr<UserEntity>& user) { return user != nullptr && user->id != 0; }

void RemoveAll(std::string& text, std::string_view part)
{
    // The search resumes where the text was cut, because the remainder has moved down to that
    // position. The part must not be empty, or the search would match without advancing and never
    // end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}
}  // namespace

// A rematch is pending only while its start time lies ahead of the server time; an equal time
// counts as over. Without a server model only the challenges count.
bool HomeMediator::HasPendingChallengeOrRematch(const UserConfigEntity& row) const
{
    if (HasId(row.challenged_user) || row.team_challenged) return true;
    return ServerModel && row.RematchStartTime > ServerModel->GetTime();
}

void HomeMediator::OnRegister()
{
    HomeView* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    if (auto config = AccountModel->GetElement<UserConfigEntity>())
    {
        // The test of HasPendingChallengeOrRematch is split here because a challenge opens Team
        // and a rematch opens Collection. The choice comes before OnUserConfigChanged, which locks
        // the menu to _currentScreen.
        if (HasId(config->challenged_user) || config->team_challenged)
            _currentScreen = HomeScreens::Team;
        else if (ServerModel && config->RematchStartTime > ServerModel->GetTime())
        {
            _currentScreen = HomeScreens::Collection;
            view->LockToCurrentScreen(static_cast<int>(HomeScreens::Collection));
        }
        else
            _currentScreen = HomeScreens::Main;
        OnUserConfigChanged(config);
    }
    if (auto tutorial = AccountModel->GetElement<TutorialEntity>()) OnTutorialChanged(tutorial);
    // The first slot of each type goes to the handler and the break ends the search for that type,
    // even if the slot is not unlocked. So at most three open requests go out, the season slot
    // first.
    for (std::string_view type : {ToolboxSlotEntity::SeasonSlotType, ToolboxSlotEntity::FreeSlotType,
                                  ToolboxSlotEntity::PurchasedSlotType})
        for (const auto& slot : AccountModel->Entities().OfType<ToolboxSlotEntity>())
            if (slot->type == type)
            {
                OnToolboxSlotChanged(slot);
                break;
            }
    if (auto reward = AccountModel->GetElement<RaceRewardEntity>();
        reward && !reward->collected && OverlayManager)
        OverlayManager->Show(
            reward->winner ? Scenes::WinnerRaceResultOverlay : Scenes::LoserRaceResultOverlay, nullptr, true,
            std::any(false), nullptr);
    if (auto season = AccountModel->GetElement<SeasonParticipationEntity>())
        OnSeasonParticipationNotification(season);

    // Attached after the initial rows are handled but before the first slide below, so that a
    // screen report caused by that slide reaches OnScreenChanged.
    _changeScreenListener = view->ChangeScreenEvent.AddListener(
        [this](int index, bool animate, bool dispatch) { ChangeScreen(index, animate, dispatch); });
    _screenChangeListener = view->OnScreenChange.AddListener([this](int index) { OnScreenChanged(index); });
    if (SlideShowSlideToSignal)
        SlideShowSlideToSignal->Dispatch(static_cast<std::int32_t>(HomeScreens::Main), false, true);
}

void HomeMediator::OnRemove()
{
    if (HomeView* view = View.Get())
    {
        view->ChangeScreenEvent.RemoveListener(_changeScreenListener);
        view->OnScreenChange.RemoveListener(_screenChangeListener);
    }
}

void HomeMediator::MakeButtonInteractable(std::int32_t index, bool, bool)
{
    if (HomeView* view = View.Get()) view->OnScreenChanged(index);
}

void HomeMediator::OnChangeScreen(HomeScreens screen, std::any)
{
    if (HomeView* view = View.Get()) view->ChangeScreen(static_cast<int>(screen), true, true);
}

void HomeMediator::ChangeScreen(int index, bool animate, bool dispatch)
{
    if (SlideShowSlideToSignal) SlideShowSlideToSignal->Dispatch(index, animate, dispatch);
}

void HomeMediator::OnScreenChanged(int index)
{
    // Stored first because the signal below carries it and CheckNavigationHinting reads it. Only
    // the hint is worked out again here; tutorial overlays wait for a tutorial row.
    _currentScreen = static_cast<HomeScreens>(index);
    if (ScreenChangedSignal) ScreenChangedSignal->Dispatch(_currentScreen);
    if (SoundManager) SoundManager->PlayEffect(HomeConstants::SwipeSound);
    if (AccountModel)
        if (auto tutorial = AccountModel->GetElement<TutorialEntity>())
            CheckNavigationHinting(tutorial->progress);
}

void HomeMediator::OnUserConfigChanged(std::shared_ptr<UserConfigEntity> row)
{
    HomeView* view = View.Get();
    if (view == nullptr || row == nullptr) return;
    // The player's own pending challenge or rematch takes priority: the menu is locked, and an
    // incoming challenge in the same row gets no highlight or alert.
    if (HasPendingChallengeOrRematch(*row))
    {
        view->LockToCurrentScreen(static_cast<int>(_currentScreen));
        return;
    }
    if (!HasId(row->challenger_user))
    {
        // Also reached when an earlier challenge or rematch has ended, so the lock set for it is
        // lifted here.
        view->HighlightScreenButton(-1);
        view->UnlockMenu();
        return;
    }
    view->HighlightScreenButton(static_cast<int>(HomeScreens::Team));
    const LanguageAsset& texts = Translator::GetTranslation();
    // A copy, because the tags are cut out in place. They go before the name is filled in, so a
    // name that contains such a tag keeps it.
    std::string format = texts.text_friendly_challenge;
    RemoveAll(format, "<b>");
    RemoveAll(format, "</b>");
    std::string message = Translator::Format(format, row->challenger_user->name) + " (" +
                          (row->challenged_race_mode == "destruction" ? texts.label_game_mode_destruction
                                                                      : texts.label_game_mode_race) +
                          ")";
    if (!NativeAlert) return;
    // The answer can come after the view is gone, so the callback holds a handle and looks the
    // view up again when it runs.
    vexa::platform::Handle<HomeView> target = view;
    NativeAlert->Show({"", std::move(message), {texts.label_ok, texts.label_ignore}}, [target](int chosen) {
        // Index 0 is the first label in the list, label_ok; label_ignore is 1 and changes nothing.
        if (chosen != 0) return;
        if (auto* home = target.Get()) home->ChangeScreen(static_cast<int>(HomeScreens::Team), true, true);
    });
}

// The first matching test wins, so the order is the priority. The first three steps apply on any
// screen, the quest steps on Main alone: ChooseName together with QuestOnboardingAfterWonRace
// gives the name overlay, while that quest step by itself gives 0 on Team.
std::int32_t HomeMediator::TutorialOverlayFor(std::int32_t progress, HomeScreens screen)
{
    if (HasStep(progress, TutorialSteps::Home2)) return Scenes::TutorialHomeStepTwoOverlay;
    if (HasStep(progress, TutorialSteps::Congratulations)) return Scenes::TutorialCompleteOverlay;
    if (HasStep(progress, TutorialSteps::ChooseName)) return Scenes::TutorialChangeDisplayNameOverlay;
    if (screen != HomeScreens::Main) return 0;
    if (HasStep(progress, TutorialSteps::QuestOnboardingNewReachedLeague2))
        return Scenes::TutorialQuestOnBoardingReachedLeague2;
    if (HasStep(progress, TutorialSteps::QuestOnboardingTrophiesReached))
        return Scenes::TutorialQuestOnBoardingTrophiesReached;
    if (HasStep(progress, TutorialSteps::QuestOnboardingAfterWonRace))
        return Scenes::TutorialQuestOnboardingAfterWonRace;
    if (HasStep(progress, TutorialSteps::QuestOnboardingAfterFirstRaceQuestWon))
        return Scenes::TutorialQuestOnboardingAfterFirstRaceWon;
    if (HasStep(progress, TutorialSteps::QuestOnboardingAfterFirstRaceQuestLose))
        return Scenes::TutorialQuestOnboardingAfterFirstRaceLose;
    return 0;
}

void HomeMediator::OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial)
{
    if (tutorial == nullptr) return;
    const std::int32_t overlay = TutorialOverlayFor(tutorial->progress, _currentScreen);
    if (overlay != 0 && OverlayManager) OverlayManager->Show(overlay, ContextView.Get(), false, {}, nullptr);
    CheckNavigationHinting(tutorial->progress);
}

// Once there is a view, each path ends in one HintScreenButton call. None is passed when no rule
// applies, so the view also learns that a hint no longer holds.
void HomeMediator::CheckNavigationHinting(std::int32_t progress)
{
    HomeView* view = View.Get();
    if (view == nullptr) return;
    using enum TutorialSteps;
    if (_currentScreen == HomeScreens::Main)
    {
        constexpr std::int32_t quest =
            Bits({Congratulations, QuestOnboardingOpensQuestSystem, QuestOnboardingAfterFirstRaceQuestWon,
                  QuestOnboardingAfterFirstRaceQuestLose, QuestOnboardingAfterWonRace,
                  QuestOnboardingTrophiesReached, QuestOnboardingNewReachedLeague2});
        if ((progress & quest) != 0)
        {
            view->HintScreenButton(HintableElementKey::QuestDialogButton);
            return;
        }
    }
    else
    {
        constexpr std::int32_t home = Bits({Home1, Home2, Race2, Home3, Home4});
        // Race3 points back to Main only until Upgrade is set. With no home step set, Race3 alone
        // on Team hints the main button, while Race3 with Upgrade falls through and hints the
        // collection button.
        if ((progress & home) != 0 || (HasStep(progress, Race3) && !HasStep(progress, Upgrade)))
        {
            view->HintScreenButton(HintableElementKey::MainScreenButton);
            return;
        }
    }
    if (HasStep(progress, Upgrade) && _currentScreen != HomeScreens::Collection)
        view->HintScreenButton(HintableElementKey::CollectionScreenButton);
    else
        view->HintScreenButton(HintableElementKey::None);
}

void HomeMediator::OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> slot)
{
    if (slot == nullptr || slot->state != "unlocked" || !OpenToolboxSignal) return;
    if (slot->type == ToolboxSlotEntity::SeasonSlotType || slot->type == ToolboxSlotEntity::FreeSlotType ||
        slot->type == ToolboxSlotEntity::PurchasedSlotType)
        OpenToolboxSignal->Dispatch(slot->id, false, 0);
}

void HomeMediator::OnSeasonParticipationNotification(std::shared_ptr<SeasonParticipationEntity> row)
{
    if (row == nullptr || row->toolbox_type == "none" || !DialogManager || _seasonRewardShown) return;
    // Set before the dialog is shown, so a row that arrives meanwhile is dropped. Closing the
    // dialog clears the flag, and a later row can open it again.
    _seasonRewardShown = true;
    DialogManager->Show(
        {.SceneId = Scenes::SeasonRewardDialog,
         .ContextView = ContextView.Get(),
         .OnClosed = WhileAlive(this, [this](const ModalResult&) { _seasonRewardShown = false; }),
         .RenderMode = vexa::platform::RenderMode::ScreenSpaceOverlay});
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::shell;
    declare.Mediates<HomeMediator, HomeView>();
    // MakeButtonInteractable also hears the mediator's own requests, since ChangeScreen and
    // OnRegister dispatch this signal.
    declare.Listens<&HomeMediator::MakeButtonInteractable, SlideShowSlideToSignal>();
    declare.Listens<&HomeMediator::OnChangeScreen, ChangeScreenSignal>();
    declare.Listens<&HomeMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
    declare.Listens<&HomeMediator::OnTutorialChanged, TutorialNotificationSignal>();
    declare.Listens<&HomeMediator::OnToolboxSlotChanged, ToolboxSlotNotificationSignal>();
    declare
        .Listens<&HomeMediator::OnSeasonParticipationNotification, SeasonParticipationNotificationSignal>();
}
