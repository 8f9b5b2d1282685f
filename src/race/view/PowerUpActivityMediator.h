#pragma once

#include "data/rows/CardRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/PowerUpActivityWidget.h"

#include <memory>

namespace vexa::game::race::view
{

// Feeds a car's power-up strip from the race's power-up messages: strikes on their way, running effects
// and their duration updates. The player's own activations reach the latency tracker.
class PowerUpActivityMediator : public ScreenMediator<PowerUpActivityWidget>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<ILatencyTrackingService> LatencyTrackingService{this};

    void OnActivation(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                      const logic::PowerUpActivationStatsVo& activation, float additionalDelay);
    void OnEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                  const logic::PowerUpEffectStatsVo& effect);
    void OnDurationUpdate(bool isOwn, const logic::PowerUpEffectDurationUpdateVo& update);

private:
    std::optional<vexa::platform::Sprite> Icon(const std::shared_ptr<PowerUpEntity>& powerUp) const;
};

}  // namespace vexa::game::race::view
