#pragma once

#include "data/MainSignals.h"
#include "data/rows/PowerUpIds.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/TutorialStepMediator.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceTutorialStepOverlays.h"
#include "platform/ioc/Inject.h"

#include <array>
#include <cstdint>
#include <span>

namespace vexa::game::race::view
{

// What ends each step: OK on the explaining steps (the server waits for the continue message), the awaited
// power-up or the pit-stop flag on the action steps (the action itself reaches the server). Every step
// closes its overlay once.

// A step the server waits for: OK sends the continue message and closes the step.
template <typename TView>
class RaceTutorialContinueMediator : public TutorialStepMediator<TView>
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<logic::TutorialSignal> TutorialSignal{this};

    void OnRegister() override
    {
        TutorialStepMediator<TView>::OnRegister();
        if (auto* view = this->View.Get()) this->Listen(view->OnComplete, [this] { Complete(); });
    }

protected:
    // What the step does after closing.
    virtual void AfterClose() {}

private:
    void Complete()
    {
        if (_completed) return;
        _completed = true;
        if (TutorialSignal) TutorialSignal->Dispatch();
        if (OverlayManager) OverlayManager->Close({});
        AfterClose();
    }

    bool _completed = false;
};

// The first step of a race: closing it also brings the race HUD in.
template <typename TView>
class RaceTutorialFirstStepMediator : public RaceTutorialContinueMediator<TView>
{
public:
    vexa::platform::Inject<logic::ShowRaceViewSignal> ShowRaceViewSignal{this};

protected:
    void AfterClose() override
    {
        if (ShowRaceViewSignal) ShowRaceViewSignal->Dispatch();
    }
};

// Whether a trigger of `powerUpId` is what a step waiting for `awaited` waits for.
bool AwaitsPowerUp(std::span<const std::uint32_t> awaited, std::uint32_t powerUpId);

// An action step that waits for the player to trigger a slot holding one of the awaited power-ups; then it
// closes and blocks the slots again. Any other trigger leaves it open.
template <typename TView>
class RaceTutorialPowerUpMediator : public TutorialStepMediator<TView>
{
public:
    vexa::platform::Inject<logic::BlockInputSignal> BlockInputSignal{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::TriggerPowerUpSlotSignal> TriggerPowerUpSlotSignal{this};

    void OnRegister() override
    {
        TutorialStepMediator<TView>::OnRegister();
        if (TriggerPowerUpSlotSignal)
            this->Listen(*TriggerPowerUpSlotSignal,
                         [this](std::int32_t slot, logic::Area) { OnTrigger(slot); });
    }

protected:
    virtual std::span<const std::uint32_t> Awaited() const = 0;

private:
    void OnTrigger(std::int32_t slot);

    bool _closed = false;
};

// Race three's pit-stop step: closes when the player's own pit-stop flag turns on.
class TutorialRaceThreeStepTwoMediator final : public TutorialStepMediator<TutorialRaceThreeStepTwoOverlay>
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};

    void OnPitStopFlagChanged(const logic::PitStopFlagStatsVo& flag);

private:
    bool _closed = false;
};

class TutorialRaceOneStepOneMediator final
    : public RaceTutorialFirstStepMediator<TutorialRaceOneStepOneOverlay>
{
};
class TutorialRaceTwoStepOneMediator final
    : public RaceTutorialFirstStepMediator<TutorialRaceTwoStepOneOverlay>
{
};
class TutorialRaceThreeStepOneMediator final
    : public RaceTutorialFirstStepMediator<TutorialRaceThreeStepOneOverlay>
{
};
class TutorialRaceOneStepThreeMediator final
    : public RaceTutorialContinueMediator<TutorialRaceOneStepThreeOverlay>
{
};
class TutorialRaceTwoStepThreeMediator final
    : public RaceTutorialContinueMediator<TutorialRaceTwoStepThreeOverlay>
{
};

// The last step of the tutorial races: after closing, the loading overlay shows from 0 while the client
// goes Home.
class TutorialRaceThreeStepFiveMediator final
    : public RaceTutorialContinueMediator<TutorialRaceThreeStepFiveOverlay>
{
public:
    vexa::platform::Inject<vexa::game::SceneLoadingProgressSignal> SceneLoadingProgressSignal{this};
    vexa::platform::Inject<vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};

protected:
    void AfterClose() override;
};

class TutorialRaceOneStepTwoMediator final : public RaceTutorialPowerUpMediator<TutorialRaceOneStepTwoOverlay>
{
public:
    static constexpr std::array<std::uint32_t, 1> AwaitedPowerUps{PowerUpIds::TuneUpId};

protected:
    std::span<const std::uint32_t> Awaited() const override { return AwaitedPowerUps; }
};
class TutorialRaceTwoStepTwoMediator final : public RaceTutorialPowerUpMediator<TutorialRaceTwoStepTwoOverlay>
{
public:
    static constexpr std::array<std::uint32_t, 1> AwaitedPowerUps{PowerUpIds::GrapplingHookId};

protected:
    std::span<const std::uint32_t> Awaited() const override { return AwaitedPowerUps; }
};
class TutorialRaceThreeStepThreeMediator final
    : public RaceTutorialPowerUpMediator<TutorialRaceThreeStepThreeOverlay>
{
public:
    static constexpr std::array<std::uint32_t, 1> AwaitedPowerUps{PowerUpIds::TeleportId};

protected:
    std::span<const std::uint32_t> Awaited() const override { return AwaitedPowerUps; }
};
class TutorialRaceThreeStepFourMediator final
    : public RaceTutorialPowerUpMediator<TutorialRaceThreeStepFourOverlay>
{
public:
    static constexpr std::array<std::uint32_t, 2> AwaitedPowerUps{PowerUpIds::ShieldId, PowerUpIds::GhostId};

protected:
    std::span<const std::uint32_t> Awaited() const override { return AwaitedPowerUps; }
};

}  // namespace vexa::game::race::view
