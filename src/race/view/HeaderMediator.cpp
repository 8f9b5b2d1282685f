/*
 * Feeds the race header from the lap, token, position, countdown and end signals and plays the
 * sounds that go with them. OnRegister first settles what this race shows and stores the lap
 * total, on which the lap and token handlers rely. The lap signal is attached there by hand, so a
 * race that counts no laps can leave it out; the other handlers are declared at the bottom and
 * have to check for themselves whether they apply.
 */
#include "race/view/HeaderMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/view/HudRaceRules.h"

namespace vexa::game::race::view
{

std::vector<std::string_view> HeaderMediator::LapSounds(std::int32_t lap, std::int32_t maxLaps)
{
    // The lap is the number of laps finished. With maxLaps 3, lap 1 falls through to
    // FinalLapCompleteSound, lap 2 gives the pair for the final lap, lap 3 gives LapCompleteSound,
    // and lap 0 is silent.
    if (lap < 1) return {};
    if (lap + 1 == maxLaps) return {FinalLapSound, FinalLapVoiceSound};
    if (lap == maxLaps) return {LapCompleteSound};
    return {FinalLapCompleteSound};
}

bool HeaderMediator::IsTutorialRace() const
{
    return HudRaceRules::IsTutorialRace(RowOf<TutorialEntity>(AccountModel).get(),
                                        RowOf<GeneralConfigEntity>(GameDataModel).get());
}

void HeaderMediator::OnRegister()
{
    HeaderView* view = View.Get();
    if (view == nullptr) return;
    view->SetSoundManager(SoundManager.Shared());
    const auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (IsTutorialRace())
    {
        view->HideLapTokens();
        // The second and later tutorial races count no laps at all.
        if (tutorial->races >= 1)
        {
            view->HideLapInfo();
            // Leaves before the lap signal is attached, so OnLap doesn't run in these races.
            return;
        }
    }
    const auto race = RowOf<RaceEntity>(RaceSetupModel);
    const auto config = RaceSetupModel ? RaceSetupModel->RaceConfig() : nullptr;
    // Without a configuration the total is 0, and OnLapToken then treats a token of lap 0 or later
    // as past the end.
    _maxLaps = config != nullptr ? HudRaceRules::MaxLaps(race.get(), tutorial.get(), *config) : 0;
    view->UpdateLap(1, _maxLaps, false);
    if (HudRaceRules::IsDestruction(race.get())) view->HideLapTokens();
    if (LapTimeChangedSignal) Listen(*LapTimeChangedSignal, &HeaderMediator::OnLap);
}

void HeaderMediator::OnRemove()
{
    // A countdown still waiting to be shown must not fire after removal.
    _delayedCalls.CancelAll();
    ScreenMediator::OnRemove();
}

void HeaderMediator::OnLap(const logic::LapTimeStatsVo& lap)
{
    HeaderView* view = View.Get();
    if (view == nullptr) return;
    // The message counts finished laps, the header the lap being driven: 1 finished lap passes 2.
    view->UpdateLap(lap.lap + 1, _maxLaps, true);
    // The first lap message after registration only sets the count.
    if (_isLapInitialized && lap.lap >= 1)
    {
        view->BlinkFinishLine();
        if (SoundManager)
            for (const std::string_view sound : LapSounds(lap.lap, _maxLaps)) SoundManager->PlayEffect(sound);
    }
    _isLapInitialized = true;
}

void HeaderMediator::OnPosition(const logic::PositionStatsVo& position)
{
    // Kept even when there is no view, because OnEliminationDelay later needs to know whether the
    // position is 2.
    _currentPosition = position.position;
    if (auto* view = View.Get()) view->UpdatePosition(position.position);
}

void HeaderMediator::OnLapToken(const logic::LapTokenStatsVo& token)
{
    HeaderView* view = View.Get();
    if (view == nullptr || IsTutorialRace()) return;
    // With 3 laps, a token message for lap 3 shows no token but stops the view's routines, whether
    // or not a token was won.
    if (token.lap >= _maxLaps)
    {
        view->StopAllRoutines();
        return;
    }
    if (!token.token) return;
    // Both cars' tokens are shown, but only the player's own makes a sound. Without a setup model
    // no token counts as the player's.
    const bool own = RaceSetupModel && token.car_id == RaceSetupModel->PlayerCarId();
    view->UpdateLapToken(token.lap, _maxLaps, own);
    if (own && SoundManager) SoundManager->PlayEffect(TokenEarnedSound);
}

void HeaderMediator::OnCountdown(const logic::RaceCountdownStateVo& countdown)
{
    HeaderView* view = View.Get();
    if (view == nullptr) return;
    // Up to 3 the number is shown at once. A longer countdown stays hidden until 3 remains: a time
    // of 10 waits 7 and then shows 3.
    if (countdown.time < 4)
    {
        view->ShowCountdown(countdown.time);
        return;
    }
    _delayedCalls.After(view->GetGameObject(), static_cast<float>(countdown.time - 3),
                        WhileAlive(this, [this] {
                            if (auto* header = View.Get()) header->ShowCountdown(3);
                        }));
}

void HeaderMediator::OnEliminationDelay(float delay)
{
    if (auto* view = View.Get()) view->ShowEliminationDelay(delay, _currentPosition == 2);
}

void HeaderMediator::OnEndRace(const logic::RaceEndStateVo& end)
{
    // Without a setup model the result is shown as not won.
    if (auto* view = View.Get())
        view->ShowRaceResult(RaceSetupModel && end.winner_car_id == RaceSetupModel->PlayerCarId());
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::HeaderMediator;
    declare.Mediates<HeaderMediator, view::HeaderView>();
    declare.Listens<&HeaderMediator::OnPosition, logic::PositionChangedSignal>();
    declare.Listens<&HeaderMediator::OnLapToken, logic::LapTokenChangedSignal>();
    declare.Listens<&HeaderMediator::OnCountdown, logic::RaceCountdownSignal>();
    declare.Listens<&HeaderMediator::OnEliminationDelay, logic::EliminationDelaySignal>();
    declare.Listens<&HeaderMediator::OnEndRace, logic::EndRaceSignal>();
}
