/*
 * Turns a tap on either name of a history row into a profile dialog. OnRegister connects both
 * click events of the row to OnClickUser, which compares the id with the row's Player and with the
 * account's own user to choose the dialog.
 */
#include "home/team/profile/ProfileHistoryMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void ProfileHistoryMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    ProfileHistoryItem* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClickWinner, &ProfileHistoryMediator::OnClickUser);
    Listen(view->OnClickLoser, &ProfileHistoryMediator::OnClickUser);
}

void ProfileHistoryMediator::OnClickUser(std::uint32_t userId)
{
    const ProfileHistoryItem* view = View.Get();
    // A row without its Player opens nothing, because the id could not be compared with the
    // profile already on show.
    if (view == nullptr || view->Player == nullptr || view->Player->id == userId || !DialogManager) return;
    const auto own = RowOf<UserEntity>(AccountModel);
    const bool isOwn = own != nullptr && own->id == userId;
    // The id travels as a std::uint32_t in the dialog's untyped data, so whoever reads it must ask
    // for that type.
    DialogManager->Show({.SceneId = isOwn ? Scenes::OwnUserProfileDialog : Scenes::UserProfileDialog,
                         .ContextView = ContextView.Get(),
                         .Data = userId});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<ProfileHistoryMediator, ProfileHistoryItem>();
}
