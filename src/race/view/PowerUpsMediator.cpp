/*
 * Stands between the race logic and PowerUpsView in both directions. Logic signals, bound at the
 * end of the file, arrive in the public handlers, which look up costs and sprites and pass plain
 * values to the view. View events, bound in OnRegister, go out as signals. The recharge rate and
 * the energy per second are kept here as well as in the view, because a newly filled slot has to
 * be given both.
 */
#include "race/view/PowerUpsMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "framework/GameEnums.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/view/HudRaceRules.h"

namespace vexa::game::race::view
{

// The tutorial row is read afresh on each call, so progress made since registration counts. The
// raw pointer lasts just for this call, as the row's owner is a temporary.
bool PowerUpsMediator::ShowsHints() const
{
    return HudRaceRules::ShowsPowerUpHints(RowOf<TutorialEntity>(AccountModel).get());
}

std::optional<vexa::platform::Sprite> PowerUpsMediator::Sprite(const PowerUpEntity& powerUp, AssetSize size,
                                                               bool coloured) const
{
    // Without an asset manager the result is empty, and the callers hand that on to the view as a
    // missing icon.
    return AssetManager ? AssetManager->GetPowerUpSpriteRace(powerUp.IconName(), size, coloured)
                        : std::nullopt;
}

void PowerUpsMediator::OnRegister()
{
    PowerUpsView* view = View.Get();
    if (view == nullptr) return;
    view->SetSoundManager(SoundManager.Shared());
    // Registration starts from a rate of 1; OnEnergyRechargeRateChanged replaces it.
    _rechargeRate = 1.0f;
    const auto gameConfig = RowOf<RaceConfigEntity>(GameDataModel);
    // The recharge speed comes from the game data row, while the start and maximum energy below
    // come from the race setup's own config.
    _energyPerSecond = gameConfig != nullptr ? gameConfig->energy_per_second : 0.0f;
    const auto config = RaceSetupModel ? RaceSetupModel->RaceConfig() : nullptr;
    // With no setup config both energies are 0, so the view works out a bar without cells.
    view->SetData(config != nullptr ? config->start_energy : 0, config != nullptr ? config->max_energy : 0,
                  _rechargeRate, _energyPerSecond);
    Listen(view->OnPowerUpSlotTriggered, &PowerUpsMediator::OnSlotTriggered);
    Listen(view->OnPowerUpSelected, &PowerUpsMediator::OnSlotSelected);
    Listen(view->OnPowerUpHeld, &PowerUpsMediator::OnSlotHeld);
    vexa::platform::Button& quit = *view->BtnQuitTraining();
    if (HudRaceRules::IsTraining(RowOf<RaceEntity>(RaceSetupModel).get()))
    {
        const auto user = RowOf<UserEntity>(AccountModel);
        // A developer keeps the quit button, unseen.
        if (user != nullptr && EnumUtils::ToUserRole(user->role) == UserRoles::Dev)
            view->ContTraining()->SetAlpha(0.0f);
        else
            quit.GetGameObject().SetActive(true);
        // The listener is attached in training races only; in other races the button is just
        // switched off.
        Listen(quit.OnClick, [this] {
            if (LeaveRaceSignal) LeaveRaceSignal->Dispatch();
        });
    }
    else
        quit.GetGameObject().SetActive(false);
    Listen(view->BtnSignalHorn()->OnClick, [this] {
        if (TriggerSignalHornSignal) TriggerSignalHornSignal->Dispatch();
    });
}

void PowerUpsMediator::OnRemove()
{
    // A hint call may still be waiting out its delay, so it is dropped before the base class takes
    // the mediator down.
    _delayedCalls.CancelAll();
    ScreenMediator::OnRemove();
}

// The signal goes out before the view is fetched: the trigger does not depend on a view, and a
// view that goes away during the dispatch is not touched afterwards. The cost preview is cleared
// because the choice is now spent, and using a slot also ends the tutorial hints, both those on
// screen and those still waiting.
void PowerUpsMediator::OnSlotTriggered(std::int32_t slot, logic::Area area)
{
    if (TriggerPowerUpSlotSignal) TriggerPowerUpSlotSignal->Dispatch(slot, area);
    PowerUpsView* view = View.Get();
    if (view == nullptr) return;
    view->SetSelectedCost(0);
    if (ShowsHints())
    {
        _delayedCalls.CancelAll();
        view->HideHints();
    }
}

void PowerUpsMediator::OnSlotSelected(std::int32_t slot)
{
    // The view reports -1 when no slot is chosen; listeners get a null power-up as the sign that
    // the selection is over. The cost preview is left alone here, and OnSlotHeld clears it.
    if (slot == -1)
    {
        if (PowerUpSelectedSignal) PowerUpSelectedSignal->Dispatch(nullptr);
        return;
    }
    // A slot the server has not filled, or filled with a power-up the race does not know, offers nothing.
    if (!RaceModel) return;
    const auto& slots = RaceModel->PowerUpSlots();
    const auto found = slots.find(slot);
    if (found == slots.end() || found->second == nullptr) return;
    if (auto* view = View.Get()) view->SetSelectedCost(found->second->cost);
    if (PowerUpSelectedSignal) PowerUpSelectedSignal->Dispatch(found->second);
}

void PowerUpsMediator::OnSlotHeld(std::int32_t slot)
{
    // Only the end of a hold matters here: a real slot index is ignored, since OnSlotSelected is
    // what sets the cost preview.
    if (slot != -1) return;
    if (auto* view = View.Get()) view->SetSelectedCost(0);
}

void PowerUpsMediator::OnPowerUpEnergyChanged(const logic::PowerUpEnergyStatsVo& energy)
{
    PowerUpsView* view = View.Get();
    if (view == nullptr) return;
    view->UpdateEnergy(static_cast<float>(energy.energy));
    if (!ShowsHints()) return;
    const auto config = RowOf<RaceConfigEntity>(GameDataModel);
    // Hints wait for a full bar. With a maximum of 10, a value of 9 stops here and 10 starts the
    // delay.
    if (config == nullptr || energy.energy < config->max_energy) return;
    // A slot triggered during the delay cancels this call. The view is fetched again when the
    // delay ends, since it may have gone by then.
    _delayedCalls.After(view->GetGameObject(), HintsDelaySeconds, WhileAlive(this, [this] {
                            if (auto* powerUps = View.Get()) powerUps->ShowHints();
                        }));
}

void PowerUpsMediator::OnPowerUpSlotChanged(std::int32_t slot, const std::shared_ptr<PowerUpEntity>& powerUp,
                                            const logic::PowerUpSlotStatsVo& message)
{
    PowerUpsView* view = View.Get();
    if (view == nullptr) return;
    // A power-up the race does not know leaves the slot empty.
    if (powerUp == nullptr)
    {
        // A cost of 0, no icons and both flags off clear whatever the slot showed before.
        view->UpdateSlot(slot, 0, _rechargeRate, _energyPerSecond, std::nullopt, std::nullopt, false, false);
        return;
    }
    std::int32_t cost = powerUp->cost;
    std::optional<vexa::platform::Sprite> secondary;
    // An id of 0 means nothing is mirrored. An id the setup model cannot resolve is treated the
    // same way, so the slot falls back to its own cost and a single icon.
    const auto mirrored = message.mirrored_power_up_id != 0 && RaceSetupModel
                              ? RaceSetupModel->GetUniquePowerUpByPowerUpId(message.mirrored_power_up_id)
                              : nullptr;
    // A mirror costs one more than what it copies and shows it beside its own icon.
    if (mirrored != nullptr)
    {
        // Copying a power-up that costs 4 makes the slot cost 5. Only the shown cost changes: the
        // touch area and the minimum-cost flag passed below are still those of the mirror itself.
        cost = mirrored->cost + 1;
        secondary = Sprite(*mirrored, AssetSize::M, true);
    }
    view->UpdateSlot(slot, cost, _rechargeRate, _energyPerSecond, Sprite(*powerUp, AssetSize::L, false),
                     std::move(secondary), powerUp->IsTouchAreaSensitive(), powerUp->min_cost);
}

void PowerUpsMediator::OnUpcomingPowerUpChanged(const std::shared_ptr<PowerUpEntity>& powerUp)
{
    // Unlike an unknown power-up in a slot, an unknown upcoming one clears nothing, and the
    // preview keeps its last icon.
    if (powerUp == nullptr) return;
    if (auto* view = View.Get()) view->UpdateUpcoming(Sprite(*powerUp, AssetSize::M, true));
}

void PowerUpsMediator::OnBlockPowerUpUsage(bool isOwn, bool block)
{
    // Blocks on other players' power-ups arrive through the same signal and must not lock this
    // HUD.
    if (!isOwn) return;
    if (auto* view = View.Get()) view->BlockPowerUpUsage(block);
}

void PowerUpsMediator::OnEnergyPerSecondChanged(const logic::EnergyPerSecondStatsVo& energy)
{
    // Stored even without a view, because OnPowerUpSlotChanged passes the latest value to each
    // slot it fills.
    _energyPerSecond = static_cast<float>(energy.energy);
    if (auto* view = View.Get()) view->SetEnergyPerSecond(_energyPerSecond);
}

void PowerUpsMediator::OnEnergyRechargeRateChanged(const logic::EnergyRechargeRateStatsVo& rate)
{
    _rechargeRate = static_cast<float>(rate.rate);
    if (auto* view = View.Get()) view->SetEnergyRechargeRate(_rechargeRate);
}

void PowerUpsMediator::OnBlockInput(bool block)
{
    PowerUpsView* view = View.Get();
    if (view == nullptr) return;
    if (block)
        view->BlockInput();
    else
        view->UnblockInput();
}

void PowerUpsMediator::OnStartPosition(const logic::StartPositionStatsVo& start)
{
    // Start positions of other cars are skipped, so only the player's own message decides whether
    // the horn button shows.
    if (!RaceSetupModel || start.car_id != RaceSetupModel->PlayerCarId()) return;
    if (auto* view = View.Get()) view->ShowSignalHornButton(start.signal_horn);
}

}  // namespace vexa::game::race::view

// These rows connect the logic signals to the handlers; a handler left out here would not be
// called by its signal. The view's own events are connected in OnRegister instead.
VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::PowerUpsMediator;
    declare.Mediates<PowerUpsMediator, view::PowerUpsView>();
    declare.Listens<&PowerUpsMediator::OnPowerUpEnergyChanged, logic::PowerUpEnergyChangedSignal>();
    declare.Listens<&PowerUpsMediator::OnPowerUpSlotChanged, logic::PowerUpSlotChangedSignal>();
    declare.Listens<&PowerUpsMediator::OnUpcomingPowerUpChanged, logic::UpcomingPowerUpChangedSignal>();
    declare.Listens<&PowerUpsMediator::OnBlockPowerUpUsage, logic::BlockPowerUpUsageSignal>();
    declare.Listens<&PowerUpsMediator::OnEnergyPerSecondChanged, logic::EnergyPerSecondChangedSignal>();
    declare.Listens<&PowerUpsMediator::OnEnergyRechargeRateChanged, logic::EnergyRechargeRateChangedSignal>();
    declare.Listens<&PowerUpsMediator::OnBlockInput, logic::BlockInputSignal>();
    declare.Listens<&PowerUpsMediator::OnStartPosition, logic::StartPositionSignal>();
}
