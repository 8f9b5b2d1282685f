/*
 * Turns rows from two stores into the cars, names and logos of the versus screen, then asks for
 * the race context. The player's vehicle comes from AccountModel, the opponent's vehicle and both
 * participants from RaceSetupModel, and the account's user id tells the two sides apart. Each car
 * goes through the same steps: find the vehicle, load its chassis, spawn, then paint. A missing
 * row ends only its own step, so once there is a view the switch follows, either immediately or
 * from a delayed call.
 */
#include "race/view/VersusOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

#include <any>

namespace vexa::game::race::view
{

void VersusOverlayMediator::OnRegister()
{
    VersusOverlay* view = View.Get();
    if (view == nullptr) return;
    auto race = RowOf<RaceEntity>(RaceSetupModel);
    if (race && race->type == "pvp" && Device) Device->Vibrate();

    auto user = RowOf<UserEntity>(AccountModel);
    // Without parts there is nothing to fill, but the switch below does not depend on them.
    if (view->HasParts())
    {
        ShowPlayerCar(*view);
        if (user)
        {
            ShowOpponentCar(*view, user->id);
            ShowParticipants(*view, user->id);
        }
    }

    // The pointer form of any_cast gives null for an empty value or another type, so only a stored
    // bool of true skips the drive-in.
    bool startAtOnce = false;
    if (OverlayManager)
        if (const std::any data = OverlayManager->RetrieveDataForId(Scenes::VersusOverlay);
            const bool* flag = std::any_cast<bool>(&data))
            startAtOnce = *flag;
    if (startAtOnce)
    {
        if (view->HasParts()) view->ShowOnInstant();
        SwitchToRace();
        return;
    }
    if (view->HasParts()) view->DriveInCars();
    // Owned by the overlay: a restart that takes it away before then enters no race.
    vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), SwitchDelaySeconds, WhileAlive(this, [this] {
        // The view is looked up again because four seconds have passed since OnRegister. The
        // cameras stop before the switch is dispatched.
        if (auto* overlay = View.Get(); overlay && overlay->HasParts()) overlay->StopCameras();
        SwitchToRace();
    }));
}

void VersusOverlayMediator::SwitchToRace()
{
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Race);
}

// Null, meaning no pattern is set, when the row, its data or the asset manager is missing. Only
// the first data entry names the pattern.
std::shared_ptr<TextureAsset> VersusOverlayMediator::PatternOf(const VehicleEntity& vehicle) const
{
    auto pattern = RowOf<CustomizationEntity>(GameDataModel, vehicle.customization_id_pattern);
    if (!pattern || pattern->data.empty() || !AssetManager) return nullptr;
    return AssetManager->GetVehiclePatternAsset(pattern->data.front());
}

void VersusOverlayMediator::ShowPlayerCar(VersusOverlay& view) const
{
    // The first active vehicle in the account's row order wins.
    std::shared_ptr<VehicleEntity> vehicle;
    for (const auto& row : RowsOf<VehicleEntity>(AccountModel))
        if (row->active)
        {
            vehicle = row;
            break;
        }
    if (!vehicle || !AssetManager) return;
    // An account vehicle reaches its chassis name through its collection card; the opponent's row
    // carries the name itself.
    auto card = RowOf<CollectionCardEntity>(AccountModel, vehicle->car_collection_card_id);
    if (!card) return;
    auto chassis = AssetManager->GetVehicleChassisAsset(card->v_car->name);
    if (!chassis) return;
    // Spawned only once the chassis is there, so an early return leaves no unpainted car in the
    // holder. A spawn that gave a car must come before RacerPlayerAsset is dereferenced.
    if (view.SpawnCarPlayer() == nullptr) return;
    VersusOverlay::SetRacerData(*view.RacerPlayerAsset(), *vehicle, chassis, GameDataModel.Get(),
                                PatternOf(*vehicle));
}

void VersusOverlayMediator::ShowOpponentCar(VersusOverlay& view, std::uint32_t playerId) const
{
    std::shared_ptr<VehicleEntity> vehicle;
    // Takes the first vehicle of anybody but the player.
    for (const auto& row : RowsOf<VehicleEntity>(RaceSetupModel))
        if (row->user_id != playerId)
        {
            vehicle = row;
            break;
        }
    if (!vehicle || !AssetManager) return;
    auto chassis = AssetManager->GetVehicleChassisAsset(vehicle->v_car_name);
    if (!chassis) return;
    if (view.SpawnOpponentCar() == nullptr) return;
    VersusOverlay::SetRacerData(*view.RacerOpponentAsset(), *vehicle, chassis, GameDataModel.Get(),
                                PatternOf(*vehicle));
}

void VersusOverlayMediator::ShowParticipants(VersusOverlay& view, std::uint32_t playerId) const
{
    bool opponentShown = false;
    for (const auto& subscription : RowsOf<RaceSubscriptionEntity>(RaceSetupModel))
    {
        // A subscription without a user is skipped with its team, and does not count as a shown
        // opponent.
        if (!subscription->user) continue;
        const bool own = subscription->user->id == playerId;
        if (own)
            view.SetPlayer(*subscription->user);
        else
            view.SetOpponent(*subscription->user);
        opponentShown = opponentShown || !own;
        const TeamEntity* team = subscription->team.get();
        // The name is already set here, so a participant without a team loses only the logo.
        if (team == nullptr) continue;
        auto layer1 = AssetManager ? AssetManager->GetTeamLogoL1(team->LogoIndex) : std::nullopt;
        auto layer2 = AssetManager ? AssetManager->GetTeamLogoL2(team->LogoIndex) : std::nullopt;
        auto overrideIcon =
            AssetManager ? AssetManager->GetTeamLogoOverride(team->LogoOverrideIndex) : std::nullopt;
        if (own)
            view.SetPlayerTeam(*team, std::move(layer1), std::move(layer2), std::move(overrideIcon));
        else
            view.SetOpponentTeam(*team, std::move(layer1), std::move(layer2), std::move(overrideIcon));
    }
    if (!opponentShown)
    {
        // Nobody else in the race's rows: the opponent shows as one the server could not name.
        UserEntity unknown;
        unknown.name = VersusOverlay::NotFoundName;
        view.SetOpponent(unknown);
    }
}

}  // namespace vexa::game::race::view

// Shown between the Home and the race, outside both: the Main context mediates it.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<VersusOverlayMediator, VersusOverlay>();
}
