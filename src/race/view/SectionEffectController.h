#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/playback/ISectionEffectController.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/track/IRaceSetupModel.h"

#include <cstdint>
#include <map>
#include <string>

namespace vexa::platform
{
class ParticleSystem;
class Transform;
}  // namespace vexa::platform

namespace vexa::game::race::view
{

// The section effects on the track: a pooled particle effect of fire, ice or a shock wave per car and
// section, from the event that starts it to the one that ends it.
class SectionEffectController : public logic::ISectionEffectController, public vexa::platform::Injectable
{
public:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    // A shock wave this many sections or more away from its car counts as on the lap's other side.
    static constexpr double ShockWaveFacingWindow = 50.0;

    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<GameObjectPool> FirePool{this, logic::RaceElement::Fire};
    vexa::platform::Inject<GameObjectPool> IcePool{this, logic::RaceElement::Ice};
    vexa::platform::Inject<GameObjectPool> ShockWavePool{this, logic::RaceElement::ShockWave};

    void Init() override;
    void HandleSectionInfo(const logic::PowerUpSectionInfoStatsVo& section,
                           const PowerUpEntity& powerUp) override;

    // The key of a section effect: the car and the section index, "{car_id}/{idx}".
    static std::string SectionKey(std::int32_t carId, std::int32_t idx);
    // Whether a shock wave at `waveSection` faces backwards for its car at `carSection`: the car is a little
    // ahead of the wave, or the wave is far ahead, which on a closed lap means just behind the car.
    static bool InvertsShockWave(double carSection, double waveSection);

private:
    using SectionEffects = std::map<std::string, vexa::platform::Handle<vexa::platform::ParticleSystem>>;

    void PlaceSectionEffect(vexa::platform::Transform& target,
                            const logic::PowerUpSectionInfoStatsVo& section, bool invert) const;
    bool InvertsShockWaveOf(const logic::PowerUpSectionInfoStatsVo& section) const;

    SectionEffects _fireObjects;
    SectionEffects _iceObjects;
    SectionEffects _shockWaveObjects;
};

}  // namespace vexa::game::race::view
