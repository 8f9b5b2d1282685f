/*
 * Declares the link between the friends page, the account data and the requests the page can
 * start. The public handlers receive signals, and the private ones, apart from the Linked query,
 * answer the page's events. Between the two sits the kept friend list, written when a list is
 * delivered and read when a row is clicked.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/services/IFacebookService.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/friends/FriendsView.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game::home::team
{

// Fetches the friends list on every show of the page (and on linking the account while it shows), fills
// it with the friends' pictures, follows the pending friendly challenge and the connect button, and turns
// the page's buttons into their requests and dialogs.
class FriendsMediator : public ScreenMediator<FriendsView>
{
public:
    // Source of four rows: user, user config, accounting and server status. They are looked up
    // when needed and not cached here, so a handler sees the current row.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    // Used for portraits only. Without it the list is still filled, with no pictures.
    vexa::platform::Inject<IFacebookService> FacebookService{this};
    vexa::platform::Inject<shell::AcceptFriendlyRaceRequestSignal> AcceptFriendlyRaceRequestSignal{this};
    vexa::platform::Inject<shell::CancelFriendlyRaceRequestSignal> CancelFriendlyRaceRequestSignal{this};
    vexa::platform::Inject<shell::DeclineFriendlyRaceRequestSignal> DeclineFriendlyRaceRequestSignal{this};
    vexa::platform::Inject<::vexa::game::ConnectToFacebookSignal> ConnectToFacebookSignal{this};
    vexa::platform::Inject<shell::GetFriendListSignal> GetFriendListSignal{this};
    vexa::platform::Inject<shell::SendAppInviteSignal> SendAppInviteSignal{this};
    // Passed along when the search dialog and the user menu are opened.
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    void OnFriendListReceived(const std::vector<std::shared_ptr<ResultFriendListEntryEntity>>& entries);
    void OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& userConfig);
    void OnAccountingChanged(const std::shared_ptr<AccountingEntity>& accounting);
    void OnServerStatusChanged(const std::shared_ptr<ZentravoxEntity>& status);

private:
    void OnShown();
    void OnAccept();
    void OnCancel();
    void OnSearch();
    void OnItemClick(std::int32_t index, vexa::platform::RectTransform* row);
    bool Linked() const;

    // Unset until a list arrives and again once the account is no longer linked. An empty vector
    // is different: a list did arrive, without friends. It holds at most FriendsView::MaxRows
    // entries.
    std::optional<std::vector<std::shared_ptr<ResultFriendListEntryEntity>>> _friendListEntries;
};

}  // namespace vexa::game::home::team
