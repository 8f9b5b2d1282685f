/*
 * Picks the player's and the opponent's car from the race setup and hands their stats to the view
 * once, on registration.
 */
#include "race/view/MatchmakingVisualCarStatMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

void MatchmakingVisualCarStatMediator::OnRegister()
{
    MatchmakingVisualCarStatView* view = View.Get();
    if (view == nullptr || !view->HasParts()) return;
    auto user = RowOf<UserEntity>(AccountModel);
    std::shared_ptr<PropertiesEntity> player;
    std::shared_ptr<PropertiesEntity> opponent;
    // Without a user row no car can be told to be the player's, so both sides compare as empty.
    if (user)
        for (const auto& vehicle : RowsOf<VehicleEntity>(RaceSetupModel))
        {
            // The first car with properties wins on each side. One whose v_properties is null
            // leaves its side open for a later car.
            if (vehicle->user_id == user->id)
            {
                if (!player) player = vehicle->v_properties;
            }
            else if (!opponent)
                opponent = vehicle->v_properties;
        }
    static const PropertiesEntity none;
    view->SetData(player ? *player : none, opponent ? *opponent : none);
}

}  // namespace vexa::game::race::view

// Part of the versus overlay, which the Main context mediates.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<MatchmakingVisualCarStatMediator, MatchmakingVisualCarStatView>();
}
