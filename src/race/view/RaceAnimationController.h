#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"
#include "race/logic/playback/IRaceAnimationController.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/playback/TimelinePlayback.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vexa::platform
{
class Transform;
}

namespace vexa::game::race::view
{

// The car playback: creates the cars when the race starts (the player's and the opponents' race-car
// templates, each with the car model built from its vehicle's chassis, pattern, trail and colours), puts
// each on its start section, plays every car's timeline along its lane, and blows a destroyed car up.
class RaceAnimationController : public logic::IRaceAnimationController, public vexa::platform::Injectable
{
public:
    static constexpr std::string_view ExplosionCarName = "Explosion_Car";
    static constexpr const char* DestructionSound = "sfx_race_car_destruction";
    // Between the explosion and the car's disappearance.
    static constexpr float DestructionDelaySeconds = 0.45f;

    vexa::platform::Inject<logic::CarDestroyedSignal> CarDestroyedSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<logic::FollowTargetSignal> FollowTargetSignal{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    bool Init() override;
    void Update() override;
    void Reset() override;
    void Dispose() override;
    void HandleAnimationData(std::shared_ptr<logic::AnimationTimeCarVo> vo) override;
    void SetStartPosition(std::shared_ptr<logic::StartPositionStatsVo> vo) override;

    void OnCarDestroyed(const logic::CarDestroyedStatsVo& vo);

    // The car's root object, built from template `name`; null, after logging the part that could not be made.
    vexa::platform::Transform* CreateRacer(std::string_view name);

private:
    logic::TimelineTrack _track;
    // Indexed by car id: the items not yet taken and whether the car was destroyed.
    std::vector<logic::TimelineQueue> _animationTimes;
    std::vector<bool> _destroyed;
    vexa::platform::SignalConnection _carDestroyedConnection;
};

}  // namespace vexa::game::race::view
