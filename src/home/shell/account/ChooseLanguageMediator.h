#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/account/ChooseLanguageDialog.h"
#include "platform/ioc/Inject.h"

#include <string>
#include <vector>

namespace vexa::game::home::shell
{

// Fills the chooser with the configured languages or locations, as its data ("Language" or "Region") asks,
// the player's current one selected; choose sends the choice and closes with it, so the settings show it.
class ChooseLanguageMediator : public modals::DialogMediator<ChooseLanguageDialog>
{
public:
    static constexpr std::string_view LanguagePurpose = "Language";
    static constexpr std::string_view RegionPurpose = "Region";

    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::SetUserLanguageSignal> SetUserLanguageSignal{this};
    vexa::platform::Inject<shell::SetUserRegionSignal> SetUserRegionSignal{this};

    void OnRegister() override;

private:
    void OnChoose();

    std::string _purpose;
    std::vector<std::string> _languages;
    std::vector<std::string> _locations;
};

}  // namespace vexa::game::home::shell
