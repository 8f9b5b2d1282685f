#pragma once

#include "data/rows/CardRows.h"
#include "race/logic/messages/CarStatsVos.h"

namespace vexa::game::race::logic
{

// Shows the section effects (fire, ice, shock waves) on the track, one per car and section, as the stats
// events that start and end them come due. The race presentation implements it.
class ISectionEffectController
{
public:
    virtual ~ISectionEffectController() = default;

    // A new race: forgets the effects of an earlier one.
    virtual void Init() = 0;
    // A section event whose stamp the race clock reached, with the race's catalogue row of its power-up.
    virtual void HandleSectionInfo(const PowerUpSectionInfoStatsVo& section,
                                   const PowerUpEntity& powerUp) = 0;
};

}  // namespace vexa::game::race::logic
