#pragma once

#include "framework/views/CachedBehaviour.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IPool.h"
#include "platform/render/ParticleSystem.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vexa::game::race::view
{

// A drone beside a car: it flies in from above, hops between free slots around the car (offensive drones
// in front, the others behind), and flies out or blows up when dismissed. The slots are shared by every
// drone of both cars, so two drones never hover in the same place.
class GenericDroneBehaviour : public CachedBehaviour
{
public:
    static constexpr float FromPosY = 200.0f;
    static constexpr float MoveTweenDuration = 0.2f;
    static constexpr float RotateDuration = 0.5f;
    static constexpr float MinHopDelay = 0.3f;
    static constexpr float MaxHopDelay = 0.5f;
    static constexpr std::size_t SlotCount = 5;
    // Degrees about the vertical axis.
    static constexpr std::array<float, SlotCount> FrontPositions{120.0f, 150.0f, 180.0f, 210.0f, 240.0f};
    static constexpr std::array<float, SlotCount> RearPositions{300.0f, 330.0f, 0.0f, 30.0f, 60.0f};

    // Set on the template.
    bool IsOffensive = false;
    // Plays and stops the drone's particle effect; otherwise activates and deactivates its object.
    bool UsePlayAndStop = true;

    // Set by whoever shows the drone: the sound manager, and the pool the drone goes back to once hidden.
    void SetSoundManager(std::weak_ptr<vexa::platform::ISoundManager> sound) { _sound = std::move(sound); }
    std::weak_ptr<vexa::platform::IPool<vexa::platform::GameObject>> Pool;

    // Dismisses the drone: blown up where `explosion` (an air explosion) is moved to, else flown out.
    void Disable(vexa::platform::Transform* explosion);
    // Moves the drone to a random free slot of its set; it stays where it is when none is free.
    void DoRandomRotate(bool animate);

    std::int32_t CurrentPositionIndex() const { return _currentPositionIndex; }

    // Which slots are taken, shared by every drone.
    static std::array<bool, SlotCount>& UsedFrontPositionFlags();
    static std::array<bool, SlotCount>& UsedRearPositionFlags();
    // Frees every slot: the drones of a race that ended hold none.
    static void FreeAllSlots();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::array<bool, SlotCount>& Slots() const;
    const std::array<float, SlotCount>& Angles() const;
    void FreeSlot();
    void PlayEffect();
    void StopEffect();
    void CancelTweens();
    void OnArrived();
    void Hide();
    std::shared_ptr<vexa::platform::ISoundManager> Sound() const { return _sound.lock(); }

    vexa::platform::Handle<vexa::platform::ParticleSystem> _particleEffect;
    vexa::platform::Handle<vexa::platform::GameObject> _drone;
    float _defaultPosY = 0.0f;
    std::int32_t _currentPositionIndex = -1;
    vexa::platform::SoundHandle _loopAudioSource;
    std::weak_ptr<vexa::platform::ISoundManager> _sound;
};

}  // namespace vexa::game::race::view
