/*
 * Runs the player search between the dialog view, the search signal and the profile dialogs. A
 * search event clips the typed term and dispatches it; the hits come back separately through the
 * signal bound at the end, are cut to the row limit, stored and handed to the view. A tapped row
 * arrives as an index into that stored list, so the list and the rows have to be replaced
 * together.
 */
#include "home/team/friends/SearchUserDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace vexa::game::home::team
{

void SearchUserDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    SearchUserDialog* view = View.Get();
    if (view == nullptr) return;
    // Without a config row _maxLength stays 0, which ClippedTerm takes as no limit, and the view's
    // own limits are not touched.
    if (const auto config = RowOf<GeneralConfigEntity>(GameDataModel))
    {
        _maxLength = config->max_display_name_length;
        view->SetLimits(config->max_display_name_length, config->min_display_name_length);
    }
    Listen(view->OnItemClick, &SearchUserDialogMediator::OnItemClick);
    Listen(view->OnSearch, &SearchUserDialogMediator::OnSearch);
}

std::string SearchUserDialogMediator::ClippedTerm(const std::string& term, int maxLength)
{
    // The limit counts code points, not bytes, so no character is cut in the middle: with a limit
    // of 3, a term of four two-byte letters keeps three whole letters (6 bytes).
    if (maxLength <= 0 || vexa::platform::Utf8::CodePointCount(term) <= static_cast<std::size_t>(maxLength))
        return term;
    const std::u32string codePoints = vexa::platform::Utf8::Decode(term);
    return vexa::platform::Utf8::Encode(
        std::u32string_view(codePoints).substr(0, static_cast<std::size_t>(maxLength)));
}

void SearchUserDialogMediator::OnSearch()
{
    const SearchUserDialog* view = View.Get();
    if (view == nullptr || !SearchUserSignal) return;
    SearchUserSignal->Dispatch(
        shell::UserSearchVo{.SearchUserTerm = ClippedTerm(view->SearchUserTerm(), _maxLength)});
}

// Of 250 hits the first 200 are kept. An empty result empties the stored list too, so an index
// from an earlier search no longer finds a player.
void SearchUserDialogMediator::OnUserFound(const std::vector<std::shared_ptr<ResultUserSearchEntity>>& hits)
{
    SearchUserDialog* view = View.Get();
    if (view == nullptr) return;
    // The rows shown and the hits a tap finds are the same, bounded, list.
    _friendListEntries.assign(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               hits.size(), SearchUserDialog::MaxRows)));
    view->ShowHits(_friendListEntries);
}

void SearchUserDialogMediator::OnItemClick(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _friendListEntries.size() || !DialogManager) return;
    const auto& hit = _friendListEntries[static_cast<std::size_t>(index)];
    if (hit == nullptr || hit->user == nullptr) return;
    // When the own user row is not there, isOwn is false and the hit opens in the general profile
    // dialog.
    const auto own = RowOf<UserEntity>(AccountModel);
    const bool isOwn = own != nullptr && own->id == hit->user->id;
    DialogManager->Show({.SceneId = isOwn ? Scenes::OwnUserProfileDialog : Scenes::UserProfileDialog,
                         .ContextView = ContextView.Get(),
                         .Data = hit->user->id});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<SearchUserDialogMediator, SearchUserDialog>();
    declare
        .Listens<&SearchUserDialogMediator::OnUserFound, vexa::game::home::shell::DeliverFoundUserSignal>();
}
