/*
 * Drives the line of a fixed hook from the race playback. A launch starts a routine that looks up
 * the records of the hook and its car, then has GrapplingHookLine rebuild the points each frame
 * and hands them to the view. The end of the effect, a new launch or removal stops it. The routine
 * handle and the point buffer are single, so an old routine must stop before another starts.
 */
#include "race/view/GrapplingHookMediator.h"

#include "data/rows/RaceRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/RaceSignals.h"
#include "race/view/GrapplingHookLine.h"

#include <algorithm>

namespace vexa::game::race::view
{
namespace
{
GrapplingHookLine::End EndOf(const logic::RaceAnimationVo& record)
{
    // Lane 1 counts as the pit lane, and a record without time data as being on the race lane. The
    // spline pointer is borrowed, so the result must not outlive the record's hold on it.
    return {.Spline = record.SplinePath.get(),
            .Segment = record.SegmentIndex,
            .T = record.CurrentT,
            .InPitLane = record.CurrentTimeVo != nullptr && record.CurrentTimeVo->lane == 1};
}
}  // namespace

void GrapplingHookMediator::OnRegister()
{
    if (GrapplingHookView* view = View.Get()) Listen(view->OnLaunch, [this] { OnLaunched(); });
}

void GrapplingHookMediator::OnRemove()
{
    // Stopping the routine needs the view, so it comes before the base class's removal.
    StopRoutines();
    ScreenMediator::OnRemove();
}

void GrapplingHookMediator::StopRoutines()
{
    if (GrapplingHookView* view = View.Get(); view && _lineRoutine.IsRunning())
        view->StopRoutine(_lineRoutine);
    // The handle is cleared even when the view is gone, so it never refers to a routine of an
    // earlier launch.
    _lineRoutine = {};
}

void GrapplingHookMediator::OnLaunched()
{
    GrapplingHookView* view = View.Get();
    // A hook still flying out gets no line.
    if (view == nullptr || view->PowerUpId() == GrapplingHookView::FlyingHookId) return;
    view->SnapLine();
    // Without this, a second launch would leave two routines filling the same buffer and drawing
    // in turn.
    StopRoutines();
    _lineRoutine = view->StartRoutine(UpdateLine());
}

void GrapplingHookMediator::OnPowerUpEffect(bool, const std::shared_ptr<PowerUpEntity>&,
                                            const logic::PowerUpEffectStatsVo& effect)
{
    GrapplingHookView* view = View.Get();
    // The signal isn't aimed at one hook, so the actor id picks out the effect that belongs to
    // this view.
    if (view == nullptr || effect.id != view->ActorId()) return;
    // The line stays as last drawn until the view's reset empties it.
    if (!effect.active)
        StopRoutines();
    else if (effect.init_state == static_cast<std::int32_t>(logic::PowerUpInitState::Special))
        view->ShowCrack();
}

vexa::platform::Routine GrapplingHookMediator::UpdateLine()
{
    // The records are the playback's: held weakly, and a record handed to another object counts as gone.
    const std::int32_t actorId = View->ActorId();
    const std::int32_t carId = View->CarId();
    std::weak_ptr<logic::RaceAnimationVo> hookRecord;
    std::weak_ptr<logic::RaceAnimationVo> carRecord;
    if (RaceModel)
    {
        const auto& projectiles = RaceModel->PowerUpAnimationVos();
        const auto hook = std::find_if(projectiles.begin(), projectiles.end(), [actorId](const auto& record) {
            return record && record->Id == actorId;
        });
        if (hook != projectiles.end()) hookRecord = *hook;
        const auto& cars = RaceModel->CarAnimationVos();
        // Cars are found by index, not searched for, so a negative or too large id has to be
        // caught here; the car record then stays empty and no line is drawn.
        if (carId >= 0 && static_cast<std::size_t>(carId) < cars.size()) carRecord = cars[carId];
    }
    // Filled once per launch. Without a setup model or a configuration the step stays 0, for which
    // Build returns no points.
    GrapplingHookLine::Track track;
    if (RaceSetupModel)
    {
        const auto config = RaceSetupModel->RaceConfig();
        track = {.Race = RaceSetupModel->SplineRace().get(),
                 .Pit = RaceSetupModel->SplinePit().get(),
                 .StepSize = config ? config->SectionStepSize : 0.0f,
                 .SectionsPerSegment = config ? config->sections_per_segment : 0,
                 .PitStartIndexRaceLane = RaceSetupModel->PitStartIndexRaceLane(),
                 .PitEndIndexRaceLane = RaceSetupModel->PitEndIndexRaceLane(),
                 .PitStartIndexPitLane = RaceSetupModel->PitStartIndexPitLane(),
                 .PitEndIndexPitLane = RaceSetupModel->PitEndIndexPitLane()};
    }
    while (true)
    {
        const auto hook = hookRecord.lock();
        const auto car = carRecord.lock();
        if (hook && car && hook->Id == actorId && car->CarId == carId)
            GrapplingHookLine::Build(track, EndOf(*car), EndOf(*hook), _points);
        else
            _points.clear();
        // The view is fetched anew each frame, since it can go away while the routine is
        // suspended.
        if (GrapplingHookView* view = View.Get()) view->DrawLine(_points);
        co_await vexa::platform::NextFrame{};
    }
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Projectiles")
{
    using namespace vexa::game::race;
    using view::GrapplingHookMediator;
    declare.Mediates<GrapplingHookMediator, view::GrapplingHookView>()
        .Listens<&GrapplingHookMediator::OnPowerUpEffect, logic::PowerUpEffectSignal>();
}
