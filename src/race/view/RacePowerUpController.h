#pragma once

#include "data/rows/CardRows.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Vector3.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/playback/IRacePowerUpController.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/playback/TimelinePlayback.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexa::game::race::view
{

// The projectile playback: takes a pooled projectile view for every new projectile timeline (missiles,
// mines, spike strips, grappling hooks, electric fields ...), moves it, launches it on its first placement,
// and hands it back to the pool it came from when the server ends its effect.
class RacePowerUpController : public logic::IRacePowerUpController, public vexa::platform::Injectable
{
public:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    vexa::platform::Inject<logic::PowerUpEffectSignal> PowerUpEffectSignal{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    // The projectile pools are looked up by their race element names when the race starts.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Init() override;
    void Update() override;
    void Reset() override;
    // Also ends what the power-up commands keep for the whole run (drones shown, held sounds): the next
    // race numbers its effects from 1 again.
    void Dispose() override;
    void HandleAnimationData(std::shared_ptr<logic::AnimationObjectVo> vo) override;

    void OnPowerUpEffectChanged(bool isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                                const logic::PowerUpEffectStatsVo& effect);

private:
    GameObjectPool* Pool(logic::RaceElement element) const;
    // A ground explosion at `position`, which hands itself back to its pool when its particles stop.
    void Explode(const vexa::platform::Vector3& position);
    std::shared_ptr<logic::RaceAnimationVo> TakeRecord();

    logic::TimelineTrack _track;
    // By projectile id, while the projectile lives.
    std::unordered_map<std::int32_t, logic::TimelineQueue> _animationTimes;
    // Records of ended projectiles, to be set up afresh for new ones.
    std::vector<std::shared_ptr<logic::RaceAnimationVo>> _animationVoPool;
    // The records one Update walks, kept between frames for their storage.
    std::vector<std::shared_ptr<logic::RaceAnimationVo>> _updating;
    // By race element value; the projectile kinds' and the ground explosions' pools.
    std::array<std::shared_ptr<GameObjectPool>, 20> _pools;
    vexa::platform::SignalConnection _effectConnection;
};

}  // namespace vexa::game::race::view
