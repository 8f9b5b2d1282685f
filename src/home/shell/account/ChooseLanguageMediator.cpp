/*
 * Connects the list dialog to the player's data. On registration the purpose string passed to the
 * scene decides whether languages or locations are listed, and the player's stored value is turned
 * into a row position. On choose the selected row's index is turned back into an entry of the same
 * list, which is signalled and then returned as the dialog's result.
 */
#include "home/shell/account/ChooseLanguageMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::shell
{
namespace
{
// Gives the first match, or -1 when the value is not listed, which selects no row. In {"en", "de"}
// the value "de" gives 1.
std::int32_t PositionOf(const std::vector<std::string>& entries, const std::string& value)
{
    const auto found = std::find(entries.begin(), entries.end(), value);
    return found == entries.end() ? -1 : static_cast<std::int32_t>(found - entries.begin());
}
}  // namespace

void ChooseLanguageMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ChooseLanguageDialog* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnChoose, &ChooseLanguageMediator::OnChoose);
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::ChooseRegionOrLanguageDialog) : std::any{};
    // Only data held as a std::string is accepted. With anything else the purpose stays empty,
    // neither branch below applies and the view gets no rows.
    if (const auto* purpose = std::any_cast<std::string>(&data)) _purpose = *purpose;
    if (const auto config = RowOf<GeneralConfigEntity>(GameDataModel)) _languages = config->languages;
    // Without a user row the list is still shown, with nothing selected.
    const auto user = RowOf<UserEntity>(AccountModel);
    if (_purpose == LanguagePurpose)
        view->SetData(user ? PositionOf(_languages, user->language) : -1, _languages, LanguagePurpose);
    else if (_purpose == RegionPurpose)
    {
        if (const auto teams = RowOf<TeamConfigEntity>(GameDataModel)) _locations = teams->locations;
        view->SetData(user ? PositionOf(_locations, user->location) : -1, _locations, RegionPurpose);
    }
}

void ChooseLanguageMediator::OnChoose()
{
    ChooseLanguageDialog* view = View.Get();
    LanguageItem* selected = view != nullptr ? view->SelectedItem() : nullptr;
    if (selected == nullptr) return;
    // A negative index becomes a huge unsigned number here, so the size checks below reject it as
    // well.
    const auto index = static_cast<std::size_t>(selected->Index);
    if (_purpose == LanguagePurpose && index < _languages.size())
    {
        // A language is signalled by its index, which SetUserLanguageCommand looks up in the
        // configuration again, while the dialog closes with the tag itself.
        if (SetUserLanguageSignal) SetUserLanguageSignal->Dispatch(selected->Index);
        Close(_languages[index], false);
    }
    else if (_purpose == RegionPurpose && index < _locations.size())
    {
        // A region is signalled by its name, so its command needs no lookup.
        if (SetUserRegionSignal) SetUserRegionSignal->Dispatch(_locations[index]);
        Close(_locations[index], false);
    }
    else
        Close(std::string(), false);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<ChooseLanguageMediator, ChooseLanguageDialog>();
}
