/*
 * Fills the context menu for one tapped player and turns its three entries into dialogs.
 * OnRegister takes the player and the screen context from the popup manager and decides which
 * entries show; the handlers then work from that stored value. Profile and team open their dialog
 * and close the menu. The friendly race first checks whether races are on.
 */
#include "home/team/menu/UserContextMenuMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void UserContextMenuMediator::OnRegister()
{
    PopupMediator::OnRegister();
    UserContextMenuPopup* view = View.Get();
    if (view == nullptr || !PopupManager) return;
    const std::any data = PopupManager->RetrieveData();
    // Data of another type leaves the default value object in place.
    if (const auto* vo = std::any_cast<shell::UserContextMenuVo>(&data)) _userContextMenuVo = *vo;
    // An empty user stands in for a missing one, because IsOwn and the handlers dereference User
    // without a check. It has to be in place before IsOwn is called below.
    if (_userContextMenuVo.User == nullptr) _userContextMenuVo.User = std::make_shared<UserEntity>();
    view->SetData(_userContextMenuVo.User->name, PopupManager->GetContextPosition());
    const bool friends = _userContextMenuVo.Context == shell::ScreenContext::Friends;
    // Both extra entries need the friends context: a friend with a team gets both, a friend
    // without one only the race, and the player's own row at most the team.
    view->ShowEntries(friends && _userContextMenuVo.User->HasTeam(), friends && !IsOwn());
    Listen(view->OnProfile(), &UserContextMenuMediator::OnProfile);
    Listen(view->OnTeam(), &UserContextMenuMediator::OnTeam);
    Listen(view->OnFriendlyBattle(), &UserContextMenuMediator::OnFriendlyBattle);
}

// Without an account row the answer is no, so the tapped player is treated as someone else.
bool UserContextMenuMediator::IsOwn() const
{
    const auto own = RowOf<UserEntity>(AccountModel);
    return own != nullptr && own->id == _userContextMenuVo.User->id;
}

void UserContextMenuMediator::OnProfile()
{
    if (DialogManager)
    {
        // The own profile dialog gets no id, as its mediator reads the player from the account;
        // the other one must be told whom to show.
        if (IsOwn())
            DialogManager->Show({.SceneId = Scenes::OwnUserProfileDialog, .ContextView = ContextView.Get()});
        else
            DialogManager->Show({.SceneId = Scenes::UserProfileDialog,
                                 .ContextView = ContextView.Get(),
                                 .Data = _userContextMenuVo.User->id});
    }
    Close();
}

void UserContextMenuMediator::OnTeam()
{
    if (DialogManager)
        DialogManager->Show({.SceneId = Scenes::TeamProfileDialog,
                             .ContextView = ContextView.Get(),
                             .Data = _userContextMenuVo.User->team_id});
    Close();
}

// A missing status row counts as races being off. In that case a notice opens and the menu is not
// closed, unlike on the other paths.
void UserContextMenuMediator::OnFriendlyBattle()
{
    if (!DialogManager) return;
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    if (status != nullptr && status->races_active)
    {
        // The id is handed on as dialog data, which ChoseFriendlyRaceTypeMediator reads back
        // through UserIdOf.
        DialogManager->Show({.SceneId = Scenes::ChoseFriendlyRaceTypeDialog,
                             .ContextView = ContextView.Get(),
                             .Data = _userContextMenuVo.User->id});
        Close();
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{texts.label_races_deactivated, texts.text_races_deactivated,
                                      Translator::ToUpper(texts.label_ok), ""}});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<UserContextMenuMediator, UserContextMenuPopup>();
}
