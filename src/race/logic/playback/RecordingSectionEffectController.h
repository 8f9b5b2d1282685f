#pragma once

#include "race/logic/playback/ISectionEffectController.h"

#include <cstdint>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the section events it is handed until the next race. The race presentation binds the one that
// shows the effects; this one serves a race without it.
class RecordingSectionEffectController : public ISectionEffectController
{
public:
    struct Item
    {
        PowerUpSectionInfoStatsVo Section;
        std::uint32_t PowerUpId = 0;
    };

    void Init() override { Items.clear(); }
    void HandleSectionInfo(const PowerUpSectionInfoStatsVo& section, const PowerUpEntity& powerUp) override
    {
        Items.push_back({section, powerUp.power_up_id});
    }

    // Received since the last Init.
    std::vector<Item> Items;
};

}  // namespace vexa::game::race::logic
