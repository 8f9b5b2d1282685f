/*
 * Fills a team's box panel with its members, figures and countdown from delivered signals, and
 * asks for the box to be opened on collect. The team id taken from the dialog data at registration
 * decides which team info is accepted. Accepting one sets _shownTeamId, which ShowsOwnTeam
 * compares with the user row; until then, box and slot updates are dropped. ApplyBox and ApplySlot
 * share one countdown, held in _timerId.
 */
#include "home/team/box/TeamBoxMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamBoxMediator::OnRegister()
{
    TeamBoxView* view = View.Get();
    if (view == nullptr) return;
    // The id is read once, here; dialog data that yields no id leaves _teamId at 0.
    if (DialogManager)
        _teamId = ChoseFriendlyRaceTypeMediator::UserIdOf(
                      DialogManager->RetrieveDataForId(Scenes::TeamProfileDialog))
                      .value_or(0);
    if (AssetManager)
        view->SetToolboxSprite(AssetManager->GetToolboxSprite(ToolboxSlotEntity::TeamTokensSlotType));
    Listen(view->OnCollect(), &TeamBoxMediator::OnCollect);
    Listen(view->OnInfo(), [this] {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::TeamToolboxInfoDialog, .ContextView = ContextView.Get()});
    });
    Listen(view->OnMemberClick, &TeamBoxMediator::OnMemberClick);
}

void TeamBoxMediator::OnRemove()
{
    RemoveTimer();
    ScreenMediator::OnRemove();
}

// A _shownTeamId of 0 means no team info has been accepted yet. Testing for it keeps a user whose
// team_id is 0 from matching a panel that is still blank.
bool TeamBoxMediator::ShowsOwnTeam() const
{
    const auto user = RowOf<UserEntity>(AccountModel);
    return user != nullptr && _shownTeamId != 0 && user->team_id == _shownTeamId;
}

void TeamBoxMediator::OnTeamInfo(const std::shared_ptr<TeamEntity>& team,
                                 const std::shared_ptr<TeamTokensToolboxEntity>& box,
                                 const std::shared_ptr<WeeklyTeamDonationsEntity>&,
                                 const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members)
{
    TeamBoxView* view = View.Get();
    // Only the team its dialog asked for, while that dialog is the one on top.
    if (view == nullptr || !view->GetGameObject().ActiveInHierarchy() || team == nullptr ||
        team->id != _teamId)
        return;
    // Must be set before the ShowsOwnTeam call below, which reads it.
    _shownTeamId = team->id;
    const auto user = RowOf<UserEntity>(AccountModel);
    view->SetMembers(user != nullptr ? user->id : 0, members);
    ApplyBox(box.get());
    // Another team's panel never offers the player's own box.
    view->SetCollectable(false);
    // For the own team the slot is read from the stored rows, since a slot update that came before
    // this info was ignored. It is applied after ApplyBox because an unlocked slot removes the
    // countdown ApplyBox has just started.
    if (!ShowsOwnTeam()) return;
    if (const auto slot = TeamBoxRules::TeamTokensSlot(RowsOf<ToolboxSlotEntity>(AccountModel)))
        ApplySlot(*slot);
}

void TeamBoxMediator::OnTeamBox(const std::shared_ptr<TeamTokensToolboxEntity>& box)
{
    // The player's own box row: it belongs on the own team's panel only.
    if (box == nullptr || !ShowsOwnTeam()) return;
    ApplyBox(box.get());
}

void TeamBoxMediator::OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot)
{
    if (slot == nullptr || !TeamBoxRules::IsTeamTokensSlot(*slot) || !ShowsOwnTeam()) return;
    ApplySlot(*slot);
}

void TeamBoxMediator::ApplyBox(const TeamTokensToolboxEntity* box)
{
    TeamBoxView* view = View.Get();
    if (view == nullptr) return;
    // The old timer goes first: _timerId holds a single id, so adding another over it would leave
    // the earlier one running with no way to remove it.
    RemoveTimer();
    if (box == nullptr)
    {
        view->ClearFigures();
        return;
    }
    const auto config = RowOf<ToolboxConfigEntity>(GameDataModel);
    view->SetFigures(TeamBoxRules::FiguresFor(*box, config.get()));
    if (!TimerManager || !ServerModel) return;
    // Before the start the countdown runs to the start, afterwards to the end. With a box from
    // 10:00 to 18:00, server time 09:00 targets 10:00, while 10:00 sharp or 12:00 targets 18:00.
    // The choice is made once per call.
    const DateTime target =
        box->StartDateTime > ServerModel->GetTime() ? box->StartDateTime : box->EndDateTime;
    _timerId = TimerManager->AddTimer(target,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     // The view is fetched anew on each tick, as it may
                                                     // be gone by then.
                                                     if (TeamBoxView* shown = View.Get())
                                                         shown->SetTimerText(TeamBoxRules::Countdown(left));
                                                 }),
                                      {});
}

void TeamBoxMediator::ApplySlot(const ToolboxSlotEntity& slot)
{
    TeamBoxView* view = View.Get();
    if (view == nullptr) return;
    const bool unlocked = slot.state == ToolboxSlotEntity::UnlockedState;
    view->SetCollectable(unlocked);
    if (unlocked) RemoveTimer();
}

// An id of 0 stands for no timer, so repeated calls do nothing more.
void TeamBoxMediator::RemoveTimer()
{
    if (_timerId != 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void TeamBoxMediator::OnCollect()
{
    if (!ShowsOwnTeam() || !OpenToolboxSignal) return;
    // Looked up at the click, so the id sent comes from the current rows; without a matching slot
    // nothing is dispatched.
    const auto slot = TeamBoxRules::TeamTokensSlot(RowsOf<ToolboxSlotEntity>(AccountModel));
    if (slot == nullptr) return;
    OpenToolboxSignal->Dispatch(slot->id, false, 0);
}

void TeamBoxMediator::OnMemberClick(std::uint32_t userId)
{
    if (!DialogManager) return;
    const auto user = RowOf<UserEntity>(AccountModel);
    // The player's own id opens the own profile, which gets no data; another id is passed along as
    // data. With no user row loaded, every member opens as another user.
    if (user != nullptr && user->id == userId)
        DialogManager->Show({.SceneId = Scenes::OwnUserProfileDialog, .ContextView = ContextView.Get()});
    else
        DialogManager->Show(
            {.SceneId = Scenes::UserProfileDialog, .ContextView = ContextView.Get(), .Data = userId});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamBoxMediator, TeamBoxView>();
    // This handler opens the way for the two below, which ignore their signals until it has
    // accepted the player's own team.
    declare.Listens<&TeamBoxMediator::OnTeamInfo, home::shell::DeliverTeamInfoSignal>();
    declare.Listens<&TeamBoxMediator::OnTeamBox, TeamTokensToolboxNotificationSignal>();
    declare.Listens<&TeamBoxMediator::OnToolboxSlot, ToolboxSlotNotificationSignal>();
}
