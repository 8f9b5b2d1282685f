/*
 * Connects the own profile dialog to the account data and the signals around it. OnRegister hides
 * the content, fills the inbox, asks for the player's profile and counts achievements; the content
 * appears once OnUserInfo gets the matching delivery. Match history is taken only after that.
 * Inbox and achievement notifications make it read the account rows again. While open it holds a
 * block on UI animations, which is released on closing or removal.
 */
#include "home/team/profile/OwnUserProfileMediator.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/profile/ProfileRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::team
{

void OwnUserProfileMediator::OnRegister()
{
    DialogMediator::OnRegister();
    OwnUserProfileDialog* view = View.Get();
    if (view == nullptr) return;
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        // Records that this mediator holds the block, so ReleaseAnimations undoes only a block
        // that was really made.
        _blocksAnimations = true;
    }
    view->HideContent();
    // Called directly to show what the account already holds; later calls come from the inbox
    // notification.
    OnInboxChanged();
    const auto user = RowOf<UserEntity>(AccountModel);
    _userId = user != nullptr ? user->id : 0;
    // The id is stored before the request goes out, because OnUserInfo compares each delivery with
    // it. An answer arriving during the dispatch is then still accepted.
    if (GetUserInfoSignal) GetUserInfoSignal->Dispatch(_userId);
    Listen(view->OnOpenInbox, [this] {
        const auto messages = RowsOf<MessageEntity>(AccountModel);
        const bool unread = std::any_of(messages.begin(), messages.end(), [](const auto& message) {
            return message != nullptr && !message->opened;
        });
        // With nothing unread there is nothing to report, so reopening a fully read inbox sends no
        // signal.
        if (unread && InboxOpenedSignal) InboxOpenedSignal->Dispatch();
    });
    Listen(view->OnTeamClick, [this] {
        // The row is read at the time of the tap, so a team joined or left while the dialog is
        // open counts. A team id of 0 means no team, and nothing opens.
        const auto own = RowOf<UserEntity>(AccountModel);
        if (own == nullptr || own->team_id == 0 || !DialogManager) return;
        DialogManager->Show(
            {.SceneId = Scenes::TeamProfileDialog, .ContextView = ContextView.Get(), .Data = own->team_id});
    });
    CountAchievements();
}

// Can be called repeatedly: a normal end may pass through both OnClosing and OnRemove, and the
// flag, cleared first, lets only the first call unblock.
void OwnUserProfileMediator::ReleaseAnimations()
{
    if (!_blocksAnimations) return;
    _blocksAnimations = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

void OwnUserProfileMediator::OnClosing() { ReleaseAnimations(); }

void OwnUserProfileMediator::OnRemove()
{
    // The stack closed from a dialog above, or a context switch, ends this one without its own close.
    ReleaseAnimations();
    DialogMediator::OnRemove();
}

// A view that exists but is inactive, itself or through a parent, doesn't count as active.
bool OwnUserProfileMediator::Active() const
{
    const OwnUserProfileDialog* view = View.Get();
    return view != nullptr && view->GetGameObject().ActiveInHierarchy();
}

void OwnUserProfileMediator::OnUserInfo(const std::shared_ptr<shell::UserInfoVo>& info)
{
    OwnUserProfileDialog* view = View.Get();
    // The delivery signal may carry any player's profile, so one with another id is dropped. With
    // _userId at 7, a delivery for user 9 changes nothing.
    if (!Active() || info == nullptr || info->User == nullptr || info->User->id != _userId) return;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // Without progression data the needed experience is passed as 0.
    const std::int32_t xpNeeded =
        info->Progression != nullptr ? ProfileRules::XpNeeded(config.get(), *info->Progression) : 0;
    view->Parts().ProfileStats->SetData(*info, xpNeeded, AssetManager.Get(), true);
    view->ShowContent();
    // Set only after the stats are filled, this opens the way for OnMatchHistory.
    _hasInfo = true;
}

// A history that arrives before the profile is ignored, not kept for later.
void OwnUserProfileMediator::OnMatchHistory(const std::vector<std::shared_ptr<RaceHistoryEntity>>& races)
{
    OwnUserProfileDialog* view = View.Get();
    if (!Active() || !_hasInfo) return;
    view->Parts().ProfileStats->SetHistory(AssetManager.Get(), AccountModel.Get(), races, true);
}

void OwnUserProfileMediator::OnInboxChanged()
{
    OwnUserProfileDialog* view = View.Get();
    if (view == nullptr) return;
    auto messages = RowsOf<MessageEntity>(AccountModel);
    // The stable sort keeps messages of equal time in store order: times 10, 30, 30 become the two
    // 30s as they stood, then 10.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto& a, const auto& b) { return a->CreatedTime > b->CreatedTime; });
    view->FillInbox(messages);
}

void OwnUserProfileMediator::CountAchievements()
{
    OwnUserProfileDialog* view = View.Get();
    if (view == nullptr) return;
    const auto slots = RowsOf<AchievementSlotEntity>(AccountModel);
    view->SetAchievementsBadge(static_cast<std::int32_t>(std::count_if(
        slots.begin(), slots.end(), [](const auto& slot) { return slot != nullptr && slot->fulfilled; })));
}

// The changed slot is ignored and all slots are counted again, so repeated notifications can't
// make the badge drift.
void OwnUserProfileMediator::OnAchievementChanged(const std::shared_ptr<AchievementSlotEntity>&)
{
    CountAchievements();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<OwnUserProfileMediator, OwnUserProfileDialog>();
    // These bindings are what call the four handlers; only OnInboxChanged is also called from
    // OnRegister.
    declare.Listens<&OwnUserProfileMediator::OnUserInfo, home::shell::DeliverUserInfoSignal>();
    declare.Listens<&OwnUserProfileMediator::OnMatchHistory, home::shell::DeliverMatchHistorySignal>();
    declare.Listens<&OwnUserProfileMediator::OnInboxChanged, InboxNotificationSignal>();
    declare.Listens<&OwnUserProfileMediator::OnAchievementChanged, AchievementNotificationSignal>();
}
