#pragma once

#include "data/rows/CardRows.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/IRaceModel.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexa::game::race::view
{

// Plays the sounds of power-up effects starting and ending: one-shots, loops held for as long as an effect
// lasts, and sounds that follow the car the effect is on.
class PlayPowerUpEffectSoundCommand : public vexa::platform::Command
{
public:
    static constexpr float AttachedMaxDistance = 400.0f;
    static constexpr float AttachedLoopDelay = 0.15f;

    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Payload<std::shared_ptr<PowerUpEntity>> PowerUp{this};
    vexa::platform::Payload<logic::PowerUpEffectStatsVo> Effect{this};

    void Execute() override;

    // The held sound of every effect instance still running, by effect instance id; a command is made per
    // dispatch, so the sounds outlive it.
    static std::map<std::int32_t, vexa::platform::SoundHandle>& AudioLoops();
    // Stops every held sound and forgets it: effect ids start again in the next race.
    static void StopAll(vexa::platform::ISoundManager* sound);

private:
    void PlayAttached(const char* name, bool loop, float delay, bool hold);
};

}  // namespace vexa::game::race::view
