/*
 * Connects the friends page to the account rows, the request signals and the dialogs. Registration
 * first brings the page to the stored state and then subscribes to its events; later changes come
 * in through the signals declared at the end. A request for the list and its answer are separate
 * steps: OnShown only dispatches, and OnFriendListReceived later keeps the entries, pairs them
 * with pictures and fills the view. Clicks are then resolved against the kept entries.
 */
#include "home/team/friends/FriendsMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::team
{

void FriendsMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    FriendsView* view = View.Get();
    if (view == nullptr) return;
    view->SetChallengedState(RowOf<UserConfigEntity>(AccountModel));
    // Sets the connect button from the stored row. If the account is linked and the page already
    // visible, it also requests the list here, before OnShown is subscribed below.
    OnAccountingChanged(RowOf<AccountingEntity>(AccountModel));
    Listen(view->OnChallengeAccept, &FriendsMediator::OnAccept);
    Listen(view->OnChallengeCancel, &FriendsMediator::OnCancel);
    Listen(view->OnConnectToFacebook, [this] {
        if (ConnectToFacebookSignal) ConnectToFacebookSignal->Dispatch();
    });
    Listen(view->OnInvite, [this] {
        if (SendAppInviteSignal) SendAppInviteSignal->Dispatch();
    });
    Listen(view->OnItemClick, &FriendsMediator::OnItemClick);
    Listen(view->OnSearch, &FriendsMediator::OnSearch);
    Listen(view->OnShown, &FriendsMediator::OnShown);
}

bool FriendsMediator::Linked() const
{
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    return accounting != nullptr && accounting->v_facebook;
}

void FriendsMediator::OnShown()
{
    if (GetFriendListSignal) GetFriendListSignal->Dispatch();
}

void FriendsMediator::OnAccountingChanged(const std::shared_ptr<AccountingEntity>& accounting)
{
    // The view may be gone when a signal arrives, so each signal handler checks for it first.
    FriendsView* view = View.Get();
    if (view == nullptr) return;
    const bool linked = accounting != nullptr && accounting->v_facebook;
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    // The button needs a status row with the feature active and an account not yet linked. A
    // missing status row hides it. The link state comes from the argument here, whereas
    // OnServerStatusChanged has only the status and reads the link from the store.
    view->SetConnectButtonVisible(status != nullptr && status->facebook_active && !linked);
    if (linked)
    {
        if (view->IsVisible()) OnShown();
    }
    else if (_friendListEntries)
    {
        // Dropping the entries along with the rows makes OnItemClick ignore any later click.
        _friendListEntries.reset();
        view->ClearList();
    }
}

void FriendsMediator::OnServerStatusChanged(const std::shared_ptr<ZentravoxEntity>& status)
{
    if (FriendsView* view = View.Get())
        view->SetConnectButtonVisible(status != nullptr && status->facebook_active && !Linked());
}

void FriendsMediator::OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& userConfig)
{
    if (FriendsView* view = View.Get()) view->SetChallengedState(userConfig);
}

void FriendsMediator::OnFriendListReceived(
    const std::vector<std::shared_ptr<ResultFriendListEntryEntity>>& entries)
{
    FriendsView* view = View.Get();
    if (view == nullptr) return;
    // Keeps no more entries than the view can show: of 250 received, the first 200 stay. The
    // iterator range copies shared pointers, not the entities.
    _friendListEntries.emplace(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                      entries.size(), FriendsView::MaxRows)));
    if (_friendListEntries->empty())
    {
        view->ClearList();
        // ClearList sets the row count to 0 but does not rewrite the texts, so the count label is
        // refreshed here.
        view->UpdateLocalization();
        return;
    }
    const auto own = RowOf<UserEntity>(AccountModel);
    const std::uint32_t ownId = own != nullptr ? own->id : 0;
    std::vector<std::shared_ptr<FriendsView::PicturePromise>> pictures;
    pictures.reserve(_friendListEntries->size());
    for (const auto& entry : *_friendListEntries)
    {
        // Every entry adds exactly one element, null when there is no picture to ask for, because
        // FillList matches pictures to entries by index. Skipping one would shift all later
        // portraits.
        if (entry == nullptr || entry->facebook_client_id.empty() || !FacebookService)
            pictures.push_back(nullptr);
        else if (entry->user != nullptr && entry->user->id == ownId)
            pictures.push_back(FacebookService->GetOwnProfilePicture());
        else
            pictures.push_back(FacebookService->GetProfilePictureForFriend(entry->facebook_client_id));
    }
    view->FillList(ownId, *_friendListEntries, pictures, AssetManager.Get());
}

void FriendsMediator::OnAccept()
{
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    // A missing status row is treated like deactivated races: the player gets the notice and no
    // accept request goes out.
    if (status != nullptr && status->races_active)
    {
        if (AcceptFriendlyRaceRequestSignal) AcceptFriendlyRaceRequestSignal->Dispatch();
        return;
    }
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{texts.label_races_deactivated, texts.text_races_deactivated,
                                      Translator::ToUpper(texts.label_ok), ""}});
}

void FriendsMediator::OnCancel()
{
    const auto config = RowOf<UserConfigEntity>(AccountModel);
    // A received challenge is declined and anything else is cancelled. The received one is tested
    // first, matching the view, which labels the same button as decline in that case.
    if (config != nullptr && config->challenger_user != nullptr && config->challenger_user->id != 0)
    {
        if (DeclineFriendlyRaceRequestSignal) DeclineFriendlyRaceRequestSignal->Dispatch();
    }
    else if (CancelFriendlyRaceRequestSignal)
        CancelFriendlyRaceRequestSignal->Dispatch();
}

void FriendsMediator::OnSearch()
{
    if (DialogManager)
        DialogManager->Show({.SceneId = Scenes::SearchUserDialog, .ContextView = ContextView.Get()});
}

void FriendsMediator::OnItemClick(std::int32_t index, vexa::platform::RectTransform* row)
{
    // Clicks may come when no list is held, and the index comes from outside, so both are checked
    // before the element is accessed. The negative test comes before the cast to an unsigned type.
    if (!_friendListEntries || index < 0 || static_cast<std::size_t>(index) >= _friendListEntries->size() ||
        !PopupManager)
        return;
    const auto& entry = (*_friendListEntries)[static_cast<std::size_t>(index)];
    if (entry == nullptr) return;
    PopupManager->Show(
        Scenes::UserContextMenuPopup, ContextView.Get(), row != nullptr ? &row->GetGameObject() : nullptr,
        shell::UserContextMenuVo{.Context = shell::ScreenContext::Friends, .User = entry->user}, {});
}

}  // namespace vexa::game::home::team

// These bindings bring in the store and server signals, while the page's own events are subscribed
// in OnRegister.
VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<FriendsMediator, FriendsView>();
    declare.Listens<&FriendsMediator::OnFriendListReceived, home::shell::DeliverFriendListSignal>();
    declare.Listens<&FriendsMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
    declare.Listens<&FriendsMediator::OnAccountingChanged, AccountingNotificationSignal>();
    declare.Listens<&FriendsMediator::OnServerStatusChanged, ServerStatusNotificationSignal>();
}
