#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/team/friends/SearchUserDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::team
{

// Sends the typed term, at most the longest display name, as the search; shows the hits and opens the
// tapped player's profile (the own one for the player) over the search.
class SearchUserDialogMediator : public modals::DialogMediator<SearchUserDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::SearchUserSignal> SearchUserSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnUserFound(const std::vector<std::shared_ptr<ResultUserSearchEntity>>& hits);

    // The first `maxLength` code points of `term` (all of it when the limit is not above 0).
    static std::string ClippedTerm(const std::string& term, int maxLength);

private:
    void OnSearch();
    void OnItemClick(std::int32_t index);

    std::vector<std::shared_ptr<ResultUserSearchEntity>> _friendListEntries;
    int _maxLength = 0;
};

}  // namespace vexa::game::home::team
