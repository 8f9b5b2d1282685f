#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/SectionHighlighterView.h"

#include <cstdint>
#include <memory>

namespace vexa::game::race::view
{

// Builds the sector lines from the race set-up, previews them while the player holds a sector-boost
// power-up, and lights each sector while a car's boost runs in it.
class SectionHighlighterMediator : public ScreenMediator<SectionHighlighterView>
{
public:
    static constexpr std::int32_t SectorBoostFlag = 10;
    static constexpr std::uint32_t MirrorId = 27;

    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnRegister() override;
    void OnPowerUpSlotChanged(std::int32_t slot, const std::shared_ptr<PowerUpEntity>& powerUp,
                              const logic::PowerUpSlotStatsVo& message);
    void OnSegmentInfoChanged(const std::shared_ptr<PowerUpEntity>& powerUp,
                              const logic::PowerUpSegmentInfoStatsVo& message);

    // A mirror in the player's deck keeps the preview on after the player's own boost.
    bool PreviewForClone = false;

private:
    static bool UsesSectors(const PowerUpEntity* powerUp);
    bool SlotsHold(bool (*match)(const PowerUpEntity*)) const;
};

}  // namespace vexa::game::race::view
