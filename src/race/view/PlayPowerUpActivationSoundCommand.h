#pragma once

#include "data/rows/CardRows.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/messages/CarStatsVos.h"

#include <memory>

namespace vexa::game::race::view
{

// Plays the warning and launch sounds of a power-up being activated by either car.
class PlayPowerUpActivationSoundCommand : public vexa::platform::Command
{
public:
    static constexpr float WarningFadeSeconds = 0.2f;

    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    // Owns the missile warning's fade-out, so that it ends with the race.
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Payload<bool> IsOwn{this};
    vexa::platform::Payload<std::shared_ptr<PowerUpEntity>> PowerUp{this};
    vexa::platform::Payload<logic::PowerUpActivationStatsVo> Activation{this};

    void Execute() override;
};

}  // namespace vexa::game::race::view
