/*
 * Shows and removes the particle effects that power-ups leave on track sections. Each section
 * message is matched through the power-up catalogue to fire, ice or shock wave, which selects both
 * a map of running effects and the pool that supplies their objects. An active message takes an
 * object from the pool, records it under a car-and-section key, places it on the spline and plays
 * it; an inactive one finds it by the same key and gives it back. The maps are the state that
 * links the two messages, so the key must be built identically for both.
 */
#include "race/view/SectionEffectController.h"

#include "data/rows/RaceRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/playback/TimelinePlayback.h"
#include "race/logic/track/PathSpline.h"

#include <cmath>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using vexa::platform::GameObject;
using vexa::platform::ParticleSystem;
}  // namespace

std::string SectionEffectController::SectionKey(std::int32_t carId, std::int32_t idx)
{
    // The separator keeps keys distinct: car 1 with section 12 gives "1/12" and car 11 with
    // section 2 gives "11/2", which would both read "112" without it. The lane is not part of the
    // key.
    return Translator::Format("{0}/{1}", carId, idx);
}

// Tells whether the wave lies behind the car, allowing for the lap's wrap-around. With the car at
// 12 and the wave at 10, the gap of 2 inverts if the window is larger than 2. With the car at 3
// and the wave at 200, the gap of 197 inverts if the window is smaller than 197. Equal sections,
// or a gap of exactly the window, never invert.
bool SectionEffectController::InvertsShockWave(double carSection, double waveSection)
{
    if (carSection > waveSection) return carSection - waveSection < ShockWaveFacingWindow;
    if (carSection < waveSection) return waveSection - carSection > ShockWaveFacingWindow;
    return false;
}

void SectionEffectController::Init()
{
    // Drops only the keys and handles; no object is stopped or returned to its pool here.
    _fireObjects.clear();
    _iceObjects.clear();
    _shockWaveObjects.clear();
}

void SectionEffectController::HandleSectionInfo(const logic::PowerUpSectionInfoStatsVo& section,
                                                const PowerUpEntity& powerUp)
{
    const logic::PowerUpCatalogueEntry* entry = logic::PowerUpCatalogue::Find(powerUp.power_up_id);
    // A power-up without a section effect is normal, so this leaves without a warning.
    if (entry == nullptr || !entry->SectionEffect) return;
    SectionEffects* effects = nullptr;
    GameObjectPool* pool = nullptr;
    const bool isShockWave = *entry->SectionEffect == RaceElement::ShockWave;
    switch (*entry->SectionEffect)
    {
        case RaceElement::Fire:
            effects = &_fireObjects;
            pool = FirePool.Get();
            break;
        case RaceElement::Ice:
            effects = &_iceObjects;
            pool = IcePool.Get();
            break;
        case RaceElement::ShockWave:
            effects = &_shockWaveObjects;
            pool = ShockWavePool.Get();
            break;
        default: return;
    }
    const std::string key = SectionKey(section.car_id, section.idx);
    const auto burning = effects->find(key);
    if (!section.active)
    {
        // An end without a recorded start is ignored.
        if (burning == effects->end()) return;
        // A pool cleaned with the race has destroyed the object already; only the key is left to drop.
        if (ParticleSystem* particles = burning->second.Get())
        {
            // A shock wave runs its course; fire and ice die down.
            if (!isShockWave) particles->Stop();
            if (pool != nullptr) pool->ReturnInstance(&particles->GetGameObject());
        }
        effects->erase(burning);
        return;
    }
    // A repeated active message keeps the running effect and neither moves nor restarts it.
    if (burning != effects->end() || pool == nullptr) return;
    GameObject* object = pool->GetInstance();
    if (object == nullptr)
    {
        NLog::LogWarningFormat("Section effect {0} of power-up {1} not shown: its pool gave no object", key,
                               powerUp.power_up_id);
        return;
    }
    auto* particles = object->GetComponent<ParticleSystem>();
    if (particles == nullptr)
    {
        NLog::LogWarningFormat("Section effect {0} of power-up {1} not shown: {2} has no particle system",
                               key, powerUp.power_up_id, object->Name());
        // The object was already taken, so it goes back before leaving; no key has been recorded
        // yet.
        pool->ReturnInstance(object);
        return;
    }
    (*effects)[key] = vexa::platform::Handle<ParticleSystem>(particles);
    // Placed before playing, so that emission starts at the section. The facing is worked out once
    // here and does not follow the car later.
    PlaceSectionEffect(object->GetTransform(), section, isShockWave && InvertsShockWaveOf(section));
    particles->Play();
}

void SectionEffectController::PlaceSectionEffect(vexa::platform::Transform& target,
                                                 const logic::PowerUpSectionInfoStatsVo& section,
                                                 bool invert) const
{
    // Returning early leaves the transform as the pool gave it, and the caller still plays the
    // effect.
    if (!RaceSetupModel) return;
    const auto config = RaceSetupModel->RaceConfig();
    // Without sections per segment no section has a place on the track.
    if (config == nullptr || config->sections_per_segment < 1) return;
    const auto sectionsPerSegment = static_cast<float>(config->sections_per_segment);
    const auto idx = static_cast<float>(section.idx);
    // Clamped into int: a section index near the end of int rounds past it in single precision.
    const int segment = logic::TimelinePlayback::SegmentOf(idx, sectionsPerSegment);
    // The fraction of the way through the segment, from 0 to below 1 for a non-negative index:
    // section 23 with 10 per segment gives 3 / 10 = 0.3.
    const float t = std::fmod(idx, sectionsPerSegment) / sectionsPerSegment;
    // Any lane other than 0 is placed on the pit spline.
    const auto spline = section.lane != 0 ? RaceSetupModel->SplinePit() : RaceSetupModel->SplineRace();
    logic::AnimationUtils::AnimateToSectionIndex(&target, segment, t, spline.get(), config.get(), true,
                                                 invert);
}

bool SectionEffectController::InvertsShockWaveOf(const logic::PowerUpSectionInfoStatsVo& section) const
{
    if (!RaceModel) return false;
    const logic::RaceAnimationVos& cars = RaceModel->CarAnimationVos();
    // The car id doubles as the index into the list, so it is checked at both ends before use.
    if (section.car_id < 0 || static_cast<std::size_t>(section.car_id) >= cars.size()) return false;
    const auto& car = cars[static_cast<std::size_t>(section.car_id)];
    // A car with no timeline item yet has no section to compare with: the wave faces forwards.
    if (car == nullptr || car->CurrentTimeVo == nullptr) return false;
    return InvertsShockWave(car->CurrentTimeVo->idx, static_cast<double>(section.idx));
}

}  // namespace vexa::game::race::view
