/*
 * Connects the team chat's view to stored rows, notifications and dialogs. OnRegister replays the
 * stored team and member rows through the same handlers that later notifications call, then
 * connects the view's events. The member row decides whether card requests are open or locked
 * under a countdown held in _timerId. _screen remembers the current home screen, so that
 * TeamStreamUpToDateSignal goes out for new stream items only while the team screen shows.
 */
#include "home/team/chat/TeamChatMediator.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/logo/TeamLogoSprites.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamChatMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    TeamChatView* view = View.Get();
    if (view == nullptr) return;
    const auto user = RowOf<UserEntity>(AccountModel);
    // A player without a team gets no stored rows applied, but the view's events are still
    // connected below.
    if (user != nullptr && user->HasTeam())
    {
        if (const auto team = RowOf<TeamEntity>(TeamModel)) OnTeamChanged(team);
        if (const auto member = RowOf<TeamMemberEntity>(TeamModel)) OnMemberChanged(member);
        // OnTeamChanged does this as well, but it is skipped when no team row is stored.
        ApplyChallengeState();
    }
    Listen(view->OnCancel, [this] {
        if (CancelFriendlyRaceRequestSignal) CancelFriendlyRaceRequestSignal->Dispatch();
    });
    Listen(view->OnFriendlyBattle, &TeamChatMediator::OnFriendlyBattle);
    Listen(view->OnNewMessage, &TeamChatMediator::OnNewMessage);
    Listen(view->OnOpenCardRequest, [this] { ShowDialog({.SceneId = Scenes::CollectionCardRequestDialog}); });
    Listen(view->OnOpenTeamInfo, &TeamChatMediator::OpenTeamInfo);
    if (TeamStreamUpToDateSignal) TeamStreamUpToDateSignal->Dispatch();
    // Assumes the team screen from the start, so stream items added before the first
    // ScreenChangedSignal are answered too.
    _screen = shell::HomeScreens::Team;
}

void TeamChatMediator::OnRemove()
{
    // Ends the countdown along with the mediator, so no timer stays behind in the timer manager.
    StopCountdown();
    ScreenMediator::OnRemove();
}

// Adds the context view to the request, so callers fill in just the scene and its data.
void TeamChatMediator::ShowDialog(DialogRequest request)
{
    if (!DialogManager) return;
    request.ContextView = ContextView.Get();
    DialogManager->Show(std::move(request));
}

void TeamChatMediator::OnTeamChanged(const std::shared_ptr<TeamEntity>& team)
{
    TeamChatView* view = View.Get();
    if (view == nullptr || team == nullptr) return;
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    // Without a team configuration the member limit is passed as 0.
    view->SetData(team->name, team->trophies, team->member_count,
                  config != nullptr ? config->max_members : 0);
    if (TeamLogo* logo = view->Logo()) TeamLogoSprites::Draw(*logo, *team, AssetManager.Get());
    // Reads the stored flag again, so each team row leaves the view with the challenge state of
    // the user's configuration.
    ApplyChallengeState();
}

// Can be called with no countdown running: 0 means none, and resetting to 0 keeps a second call
// from removing the same timer again.
void TeamChatMediator::StopCountdown()
{
    if (_timerId != 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void TeamChatMediator::OnMemberChanged(const std::shared_ptr<TeamMemberEntity>& member)
{
    TeamChatView* view = View.Get();
    if (view == nullptr || member == nullptr) return;
    view->EpicActive = member->request_epic;
    // The newest row decides: an earlier countdown must not unlock the button under a newer lock.
    StopCountdown();
    // A request time before the current server time opens requests at once; a time equal to it
    // still takes the countdown path. Without a server model there is no time to compare with, and
    // requests are opened.
    if (!ServerModel || member->NextCardRequestDateTime < ServerModel->GetTime())
    {
        view->UnlockRequests();
        return;
    }
    // Locks before the timer is added: a countdown that completes inside AddTimer then unlocks
    // last, and its result stands.
    view->LockRequests();
    if (!TimerManager) return;
    _timerId = TimerManager->AddTimer(member->NextCardRequestDateTime,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     if (TeamChatView* chat = View.Get())
                                                         chat->UpdateRequestLockTimer(left);
                                                 }),
                                      WhileAlive(this, [this] {
                                          _timerId = 0;
                                          if (TeamChatView* chat = View.Get()) chat->UnlockRequests();
                                      }));
}

void TeamChatMediator::OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& config)
{
    // Serves both the notification and ApplyChallengeState; a null row leaves the view as it is.
    if (TeamChatView* view = View.Get(); view != nullptr && config != nullptr)
        view->SetChallengedState(config->team_challenged);
}

void TeamChatMediator::ApplyChallengeState()
{
    if (const auto config = RowOf<UserConfigEntity>(AccountModel)) OnUserConfigChanged(config);
}

void TeamChatMediator::OnFriendlyBattle()
{
    // A missing status row counts as races being off and leads to the notice below.
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    if (status != nullptr && status->races_active)
    {
        // 0 stands for the whole team.
        ShowDialog({.SceneId = Scenes::ChoseFriendlyRaceTypeDialog, .Data = std::int32_t{0}});
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    if (DialogManager)
        DialogManager->Show(
            {.SceneId = Scenes::ConfirmationDialog,
             .Data = ConfirmationDialogVo{texts.label_races_deactivated, texts.text_races_deactivated,
                                          Translator::ToUpper(texts.label_ok), ""}});
}

void TeamChatMediator::OnNewMessage(const std::string& message)
{
    // Empty text is dropped here; other text is dispatched unchanged.
    if (!message.empty() && WriteMessageSignal) WriteMessageSignal->Dispatch(message);
}

void TeamChatMediator::OpenTeamInfo()
{
    // The dialog gets the team's id as its data, not the row; without a stored team nothing opens.
    if (const auto team = RowOf<TeamEntity>(TeamModel))
        ShowDialog({.SceneId = Scenes::TeamProfileDialog, .Data = team->id});
}

void TeamChatMediator::OnScreenChanged(shell::HomeScreens screen)
{
    // Coming to the team screen reports the stream as up to date, which covers items added while
    // another screen was showing.
    if (screen == shell::HomeScreens::Team && TeamStreamUpToDateSignal) TeamStreamUpToDateSignal->Dispatch();
    // Stored for other screens too; that is what stops OnStreamItemAdded from dispatching after
    // the player leaves.
    _screen = screen;
}

// The item itself is not needed, since the signal carries no data; on other screens the report
// waits until OnScreenChanged sees the team screen.
void TeamChatMediator::OnStreamItemAdded(const std::shared_ptr<TeamStreamEntity>&)
{
    if (_screen == shell::HomeScreens::Team && TeamStreamUpToDateSignal) TeamStreamUpToDateSignal->Dispatch();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamChatMediator, TeamChatView>();
    // These handlers also run on rows that arrive after registration, so each checks for a missing
    // view and a null row itself.
    declare.Listens<&TeamChatMediator::OnTeamChanged, TeamNotificationSignal>();
    declare.Listens<&TeamChatMediator::OnMemberChanged, TeamMemberNotificationSignal>();
    declare.Listens<&TeamChatMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
    declare.Listens<&TeamChatMediator::OnScreenChanged, home::shell::ScreenChangedSignal>();
    declare.Listens<&TeamChatMediator::OnStreamItemAdded, TeamStreamItemAddedSignal>();
}
