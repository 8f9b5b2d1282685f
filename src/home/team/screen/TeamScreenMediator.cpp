/*
 * Decides whether the team screen is open and then steers its tabs. OnRegister either sets the
 * screen up at once or locks it and waits for a progression row; both ways lead to SetUp, and
 * until that has run, the config, join and leave handlers do nothing. Joining or leaving updates
 * the view's HasTeam, then the labels, then the page. _loadedTeamStream and _tutorialAsked keep
 * repeated screen entries from repeating those requests.
 */
#include "home/team/screen/TeamScreenMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

bool TeamScreenMediator::Unlocked(const IEntityModel* account, const IEntityModel* gameData)
{
    if (account == nullptr || gameData == nullptr) return false;
    const auto progression = account->GetElement<ProgressionEntity>();
    const auto config = gameData->GetElement<TeamConfigEntity>();
    // The user and user config rows are not read here, but SetUp and the tab logic need them, so a
    // missing one keeps the screen locked.
    if (progression == nullptr || config == nullptr || account->GetElement<UserEntity>() == nullptr ||
        account->GetElement<UserConfigEntity>() == nullptr)
        return false;
    // Reaching the level is enough: with a minimum of 5, a level 5 player gets in. The cast keeps
    // the comparison signed.
    return static_cast<std::int32_t>(progression->player_level) >= config->min_player_level;
}

void TeamScreenMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    TeamScreen* view = View.Get();
    if (view == nullptr) return;
    if (!Unlocked(AccountModel.Get(), GameDataModel.Get()))
    {
        view->Lock();
        // Connected only while the screen is locked, and kept in a member so that the listener can
        // be dropped once it has done its work.
        if (ProgressionNotificationSignal)
            _onProgression =
                ProgressionNotificationSignal->AddListener(this, &TeamScreenMediator::OnProgression);
        return;
    }
    view->Unlock();
    SetUp();
}

void TeamScreenMediator::OnRemove()
{
    _onProgression.Disconnect();
    ScreenMediator::OnRemove();
}

bool TeamScreenMediator::HasTeam() const
{
    const auto user = RowOf<UserEntity>(AccountModel);
    return user != nullptr && user->HasTeam();
}

void TeamScreenMediator::SetUp()
{
    TeamScreen* view = View.Get();
    const auto userConfig = RowOf<UserConfigEntity>(AccountModel);
    if (view == nullptr || userConfig == nullptr) return;
    _setUp = true;
    // Set before the labels and the tab, since both are chosen by it.
    view->HasTeam = HasTeam();
    view->UpdateLocalization();
    // A challenged user with id 0 counts as none.
    const bool challenged = userConfig->challenged_user != nullptr && userConfig->challenged_user->id != 0;
    view->ShowTabContentForIndex(challenged ? TeamScreen::FriendsTab : TeamScreen::TeamTab);
    ApplyChallengeState(*userConfig);
    // Subscribed after the first tab is shown, so that call does not reach OnTabChange. Otherwise
    // a player without a team would ask for suggestions here and again through OnScreenChanged
    // below.
    Listen(view->OnTabChange, &TeamScreenMediator::OnTabChange);
    if (ScreenChangedSignal) Listen(*ScreenChangedSignal, &TeamScreenMediator::OnScreenChanged);
    // The first entry is handled directly, without waiting for a screen signal.
    OnScreenChanged(shell::HomeScreens::Team);
}

void TeamScreenMediator::OnProgression(const std::shared_ptr<ProgressionEntity>&)
{
    // The stored row is the one just announced; the other rows must be there too.
    if (!Unlocked(AccountModel.Get(), GameDataModel.Get())) return;
    // Dropped before SetUp, because a further progression row would run it again and subscribe its
    // listeners twice.
    _onProgression.Disconnect();
    if (TeamScreen* view = View.Get()) view->Unlock();
    SetUp();
}

void TeamScreenMediator::ApplyChallengeState(const UserConfigEntity& userConfig)
{
    TeamScreen* view = View.Get();
    if (view == nullptr) return;
    // The order sets the priority: a team challenge wins over a challenged user, and that over a
    // challenger. With both a team challenge and a challenger, the team tab is locked and no
    // highlight is started.
    if (userConfig.team_challenged)
        view->LockToTab(TeamScreen::TeamTab);
    else if (userConfig.challenged_user != nullptr && userConfig.challenged_user->id != 0)
        view->LockToTab(TeamScreen::FriendsTab);
    else if (userConfig.challenger_user != nullptr && userConfig.challenger_user->id != 0)
    {
        view->HighlightTab(TeamScreen::FriendsTab);
        view->ShowTabContentForIndex(TeamScreen::FriendsTab);
    }
    else
    {
        view->HighlightTab(-1);
        view->UnlockAllTabs();
    }
}

void TeamScreenMediator::OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& userConfig)
{
    // Before SetUp the change can be ignored, as SetUp reads the stored row itself.
    if (_setUp && userConfig != nullptr) ApplyChallengeState(*userConfig);
}

void TeamScreenMediator::OnScreenChanged(shell::HomeScreens screen)
{
    if (screen != shell::HomeScreens::Team) return;
    // Entering the screen counts as opening the team tab whichever tab is showing, so a player
    // without a team asks for suggestions at each entry.
    OnTabChange(TeamScreen::TeamTab);
    LoadStreamOnce();
    const auto tutorial = RowOf<TutorialEntity>(AccountModel);
    // The progress holds one bit per step, and the overlay is shown only when the Social bit is
    // set. An early return leaves _tutorialAsked untouched, so a later entry can still show it.
    if (tutorial == nullptr || (tutorial->progress & static_cast<std::int32_t>(TutorialSteps::Social)) == 0 ||
        _tutorialAsked || !OverlayManager)
        return;
    _tutorialAsked = true;
    OverlayManager->Show(Scenes::TutorialSocialOverlay, ContextView.Get(), false, {}, {});
}

void TeamScreenMediator::OnTabChange(std::int32_t tabIndex)
{
    if (tabIndex == TeamScreen::TeamTab && !HasTeam() && GetTeamSuggestionsSignal)
        GetTeamSuggestionsSignal->Dispatch();
}

void TeamScreenMediator::LoadStreamOnce()
{
    // The flag is set only for a member, so an entry without a team does not use up the load that
    // follows joining. HasTeam reads the stored user row, not the view's field.
    if (_loadedTeamStream || !HasTeam()) return;
    _loadedTeamStream = true;
    if (GetTeamStreamSignal) GetTeamStreamSignal->Dispatch();
}

void TeamScreenMediator::OnJoinedTeam()
{
    TeamScreen* view = View.Get();
    if (!_setUp || view == nullptr) return;
    view->HasTeam = true;
    view->UpdateLocalization();
    view->ShowTabContentForIndex(TeamScreen::TeamTab);
    LoadStreamOnce();
}

void TeamScreenMediator::OnLeftTeam()
{
    TeamScreen* view = View.Get();
    if (!_setUp || view == nullptr) return;
    view->HasTeam = false;
    view->UpdateLocalization();
    view->ShowTabContentForIndex(TeamScreen::TeamTab);
    // Cleared so that the next team's stream is loaded again.
    _loadedTeamStream = false;
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamScreenMediator, TeamScreen>();
    // The progression listener is not declared here, because OnRegister connects it only for a
    // locked screen.
    declare.Listens<&TeamScreenMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
    declare.Listens<&TeamScreenMediator::OnJoinedTeam, JoinedTeamNotificationSignal>();
    declare.Listens<&TeamScreenMediator::OnLeftTeam, LeftTeamNotificationSignal>();
}
