#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// One section of a run of flagged sections, in the sector highlighter's plane.
struct SectionHighlightVo
{
    std::int32_t Id = 0;  // the id of the run, the section id of its first section
    vexa::platform::Vector3 StartPos;
    vexa::platform::Vector3 EndPos;
};

}  // namespace vexa::game::race::logic
