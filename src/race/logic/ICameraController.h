#pragma once

#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// The race camera: found and set up at the start, moved once per frame after the followed car while the race
// runs, and put back at the end.
class ICameraController
{
public:
    virtual ~ICameraController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

}  // namespace vexa::game::race::logic
