/*
 * Shows projectiles by moving pooled objects along their timelines. HandleAnimationData queues
 * items by projectile id and, for a new id, borrows an object and adds a record to the race
 * model's list. Update steps each record with its queue and launches the projectile once it is
 * placed. When an effect turns inactive, the signal handler removes queue and record, gives the
 * object back and keeps the record for reuse. The id links queue, record and effect.
 */
#include "race/view/RacePowerUpController.h"

#include "framework/NLog.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/RaceTime.h"
#include "race/view/ExplosionView.h"
#include "race/view/PlayPowerUpEffectSoundCommand.h"
#include "race/view/ProjectileView.h"
#include "race/view/SpawnDroneCommand.h"

#include <algorithm>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using vexa::platform::GameObject;
}  // namespace

// Returns null both for an element outside the array and for one that has no pool, so callers need
// a single check.
RacePowerUpController::GameObjectPool* RacePowerUpController::Pool(RaceElement element) const
{
    const auto index = static_cast<std::size_t>(element);
    return index < _pools.size() ? _pools[index].get() : nullptr;
}

void RacePowerUpController::Init()
{
    // The array index is the numeric value of the RaceElement, which is what lets Pool find an
    // entry with a plain cast.
    if (auto injector = Injector.Shared())
        for (std::size_t index = 0; index < _pools.size(); ++index)
            _pools[index] = injector->TryGet<GameObjectPool>(static_cast<RaceElement>(index));
    if (RaceSetupModel)
        _track = {RaceSetupModel->SplineRace(), RaceSetupModel->SplinePit(), RaceSetupModel->RaceConfig()};
    // The listener captures this, so the connection is kept for Dispose to cut; a signal sent
    // after the controller is gone would otherwise reach a dead object.
    if (PowerUpEffectSignal)
        _effectConnection = PowerUpEffectSignal->AddListener(
            [this](bool isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                   const logic::PowerUpEffectStatsVo& effect) {
                OnPowerUpEffectChanged(isPlayer, powerUp, effect);
            });
}

std::shared_ptr<logic::RaceAnimationVo> RacePowerUpController::TakeRecord()
{
    if (_animationVoPool.empty()) return std::make_shared<logic::RaceAnimationVo>();
    std::shared_ptr<logic::RaceAnimationVo> record = std::move(_animationVoPool.back());
    _animationVoPool.pop_back();
    // A record used before starts afresh: nothing of the earlier projectile's path is kept.
    *record = logic::RaceAnimationVo{};
    return record;
}

// Only the first item of an id goes through the set-up. Later items find the queue and are just
// appended, so a projectile borrows one object however many items it gets.
void RacePowerUpController::HandleAnimationData(std::shared_ptr<logic::AnimationObjectVo> vo)
{
    if (!vo) return;
    auto queue = _animationTimes.find(vo->id);
    if (queue == _animationTimes.end())
    {
        auto* model = RaceModel.Get();
        const auto kind =
            RaceSetupModel ? RaceSetupModel->GetUniquePowerUpByPowerUpId(vo->power_up_id) : nullptr;
        const logic::PowerUpCatalogueEntry* entry =
            kind ? logic::PowerUpCatalogue::Find(kind->power_up_id) : nullptr;
        const auto pools = entry ? entry->Projectile : std::nullopt;
        // Power-ups without a projectile end here. Passing this check also proves that
        // RaceSetupModel and kind are set, because an entry is found only through kind and kind
        // only through the model; the lines below rely on that.
        if (!pools || model == nullptr) return;
        const RaceElement element =
            vo->car_id == RaceSetupModel->PlayerCarId() ? pools->Player : pools->Opponent;
        GameObjectPool* pool = Pool(element);
        GameObject* object = pool != nullptr ? pool->GetInstance() : nullptr;
        if (object == nullptr)
        {
            NLog::LogWarningFormat("Projectile {0} not shown: its pool lent no object", vo->id);
            return;
        }
        if (auto* view = object->GetComponent<ProjectileView>())
        {
            view->SetSoundManager(SoundManager.Shared());
            view->SetData(vo->id, vo->car_id, kind->power_up_id);
        }
        // Taken after the last early return, so that no record leaves the spare list without being
        // used.
        std::shared_ptr<logic::RaceAnimationVo> record = TakeRecord();
        record->Id = vo->id;
        record->CarId = vo->car_id;
        record->View = object;
        // Marks the projectile as not yet launched; Update clears it at the first placed step.
        record->IsPaused = true;
        record->SourcePool = element;
        model->PowerUpAnimationVos().push_back(std::move(record));
        queue = _animationTimes.emplace(vo->id, logic::TimelineQueue{}).first;
    }
    queue->second.push_back(std::move(vo));
}

void RacePowerUpController::Update()
{
    auto* model = RaceModel.Get();
    if (model == nullptr) return;
    // A launch may end a projectile, which takes its record out of the list: the walk goes over the records
    // live at the frame's start, and an ended one has no queue any more.
    _updating.assign(model->PowerUpAnimationVos().begin(), model->PowerUpAnimationVos().end());
    for (const std::shared_ptr<logic::RaceAnimationVo>& live : _updating)
    {
        logic::RaceAnimationVo& record = *live;
        const auto queue = _animationTimes.find(record.Id);
        if (queue == _animationTimes.end()) continue;
        const logic::TimelineStep step =
            logic::TimelinePlayback::Step(record, queue->second, logic::TimelinePlayback::Projectiles, _track,
                                          logic::RaceTime::RunningTime, logic::RaceTime::DeltaTime);
        // Launch runs once per record. The flag is cleared before the call because the launch may
        // end the projectile, after which the record belongs to the spare list.
        if (!step.Placed || !record.IsPaused) continue;
        record.IsPaused = false;
        if (GameObject* object = record.View.Get())
            if (auto* view = object->GetComponent<ProjectileView>()) view->Launch();
    }
    // Lets go of the extra references, so that ended records are not held until the next frame.
    _updating.clear();
}

// Ends the projectile named by the effect's id. Active effects and ids without a queue are
// ignored, so a second ending for the same id does nothing.
void RacePowerUpController::OnPowerUpEffectChanged(bool, const std::shared_ptr<PowerUpEntity>&,
                                                   const logic::PowerUpEffectStatsVo& effect)
{
    auto* model = RaceModel.Get();
    if (effect.active || model == nullptr) return;
    const auto queue = _animationTimes.find(effect.id);
    if (queue == _animationTimes.end()) return;
    auto& records = model->PowerUpAnimationVos();
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return record && record->Id == effect.id; });
    if (found == records.end()) return;
    // Copied before the erase, which destroys the list's own pointer and invalidates the iterator.
    std::shared_ptr<logic::RaceAnimationVo> record = *found;
    records.erase(found);
    _animationTimes.erase(queue);

    if (GameObject* object = record->View.Get())
    {
        // The explosion needs the projectile's last position, so it must come before the object is
        // moved to the origin.
        if (effect.Destroyed()) Explode(object->GetTransform().Position());
        if (auto* view = object->GetComponent<ProjectileView>()) view->Reset();
        object->GetTransform().SetPosition(vexa::platform::Vector3{});
        // Back to the pool it was taken from, whatever kind or car the ending effect names.
        if (record->SourcePool)
            if (GameObjectPool* pool = Pool(*record->SourcePool)) pool->ReturnInstance(object);
    }
    // Comes last, as View and SourcePool are still read above. The old contents stay in the record
    // until TakeRecord clears it.
    _animationVoPool.push_back(std::move(record));
}

void RacePowerUpController::Explode(const vexa::platform::Vector3& position)
{
    auto explosions = _pools[static_cast<std::size_t>(RaceElement::ExplosionGround)];
    GameObject* explosion = explosions ? explosions->GetInstance() : nullptr;
    if (explosion == nullptr) return;
    // The view is told which pool lent the object, since this controller keeps no reference to a
    // running explosion.
    if (auto* view = explosion->GetComponent<ExplosionView>()) view->Pool = explosions;
    explosion->GetTransform().SetPosition(position);
    if (auto* particles = explosion->GetComponent<vexa::platform::ParticleSystem>()) particles->Play();
}

void RacePowerUpController::Reset() { _animationTimes.clear(); }

void RacePowerUpController::Dispose()
{
    _effectConnection.Disconnect();
    SpawnDroneCommand::ReleaseAll();
    PlayPowerUpEffectSoundCommand::StopAll(SoundManager.Get());
}

}  // namespace vexa::game::race::view
