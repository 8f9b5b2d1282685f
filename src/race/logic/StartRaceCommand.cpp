/*
 * Asks the server to start a race and turns the reply into a race the client can run. Refusal
 * judges the whole reply before anything is stored, so a refused one ends in a log line, a message
 * to the player and a closed overlay. An accepted reply replaces the content of the setup model
 * and settles which car is the player's; after that the started signal goes out and the versus
 * overlay opens. Both outcomes end in RemoteCommand::OnCompleted.
 */
#include "race/logic/StartRaceCommand.h"

#include "data/AccountRows.h"
#include "data/ApiCalls.h"
#include "data/CardRows.h"
#include "data/RaceRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/Translator.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::race::logic
{

void StartRaceCommand::Execute() { Call(ApiCalls::StartRace); }

// Returns the reason the reply cannot be raced, or an empty string when it can. The checks stop at
// the first failure, so the text names only that one. A null account or gameData is not an error
// of its own: it counts as a store without the row and ends in the subscription or the
// configuration refusal.
std::string StartRaceCommand::Refusal(const EntityList& payload, const IEntityModel* account,
                                      const IEntityModel* gameData)
{
    if (!payload.GetElement<RaceEntity>()) return "no race row";
    auto track = payload.GetElement<RacetrackEntity>();
    if (!track) return "no racetrack row";
    if (track->GetSceneId() < 0) return "racetrack " + std::to_string(track->id) + " has no scene";
    auto user = account ? account->GetElement<UserEntity>() : nullptr;
    bool subscribed = false;
    for (const auto& row : payload.GetElements<RaceSubscriptionEntity>())
    {
        const auto& subscription = static_cast<const RaceSubscriptionEntity&>(*row);
        // Both the account's user and the subscription's user must be present to match; a
        // subscription without a user row is passed over.
        if (user && subscription.user && subscription.user->id == user->id) subscribed = true;
    }
    if (!subscribed) return "no subscription of this player";
    if (payload.GetElements<RacetrackSegmentEntity>().empty()) return "no segment";
    auto config = gameData ? gameData->GetElement<RaceConfigEntity>() : nullptr;
    // The configuration comes from the game data store, not from the reply. A value of 0 sections
    // per segment is refused just like a missing row.
    if (!config || config->sections_per_segment < 1) return "no race configuration with sections";
    return {};
}

void StartRaceCommand::OnCompleted(const EntityList& entities)
{
    const std::string refusal = Refusal(entities, AccountModel.Get(), GameDataModel.Get());
    if (!refusal.empty())
    {
        NLog::LogWarningFormat("Race not started: {0}", refusal);
        if (ShowFloatingInfoSignal)
            ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation(RefusedTextKey));
        if (OverlayManager) OverlayManager->Close({});
        RemoteCommand::OnCompleted(entities);
        return;
    }
    if (RaceSetupModel)
    {
        // The setup holds this race's rows only, so a refused reply leaves nothing of itself behind.
        auto& setup = *RaceSetupModel;
        setup.Entities().clear();
        setup.AddOrUpdate(entities.GetElement<RaceEntity>());
        for (const auto& row : entities.GetElements<RaceSubscriptionEntity>())
            setup.AddOrUpdate(std::static_pointer_cast<RaceSubscriptionEntity>(row));
        for (const auto& row : entities.GetElements<VehicleEntity>())
            setup.AddOrUpdate(std::static_pointer_cast<VehicleEntity>(row));
        setup.AddOrUpdate(entities.GetElement<RacetrackEntity>());
        for (const auto& row : entities.GetElements<PowerUpEntity>())
            setup.AddOrUpdate(std::static_pointer_cast<PowerUpEntity>(row));
        auto user = AccountModel ? AccountModel->GetElement<UserEntity>() : nullptr;
        // Cleared before the search, so the car id of an earlier race cannot survive when no
        // subscription matches. The first subscription of the player decides; for example, cars 4
        // and 7 with the player on the second row give 7.
        setup.SetPlayerCarId(-1);
        for (const auto& row : entities.GetElements<RaceSubscriptionEntity>())
        {
            const auto& subscription = static_cast<const RaceSubscriptionEntity&>(*row);
            if (user && subscription.user && subscription.user->id == user->id)
            {
                setup.SetPlayerCarId(subscription.car);
                break;
            }
        }
    }
    // Dispatched only after the setup is complete, so a listener that reads the setup model finds
    // this race's rows and the player's car.
    if (StartedRaceSignal) StartedRaceSignal->Dispatch();
    if (OverlayManager)
    {
        OverlayManager->Close({});
        OverlayManager->Show(Scenes::VersusOverlay, nullptr, true, std::any(InstantStart.Get()), nullptr);
    }
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::race::logic

// The race is announced while Home is up: the Main context binds the command, for every context.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::StartRaceSignal, StartRaceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
