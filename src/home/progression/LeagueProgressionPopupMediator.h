#pragma once

#include "app/modals/PopupMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/progression/LeagueProgressionPopup.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Fills the league road from the league table, the player's league and trophies and the cards each league
// unlocks; it closes through the popup manager.
class LeagueProgressionPopupMediator : public modals::PopupMediator<LeagueProgressionPopup>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::progression
