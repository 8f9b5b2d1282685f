#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/team/menu/ChoseFriendlyRaceTypeDialog.h"
#include "platform/ioc/Inject.h"

#include <any>
#include <cstdint>
#include <optional>

namespace vexa::game::home::team
{

// Challenges the player handed in (0: the whole team) to a friendly race in the chosen mode, once, and
// closes every dialog. Without a player to challenge the dialog closes and sends nothing.
class ChoseFriendlyRaceTypeMediator : public modals::DialogMediator<ChoseFriendlyRaceTypeDialog>
{
public:
    vexa::platform::Inject<shell::RequestFriendlyRaceSignal> RequestFriendlyRaceSignal{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

    // The challenged player's id from the dialog's data: any integer type within 0 and the unsigned 32-bit
    // range; none for anything else.
    static std::optional<std::uint32_t> UserIdOf(const std::any& data);

private:
    void OnConfirm();

    std::uint32_t _userId = 0;
};

}  // namespace vexa::game::home::team
