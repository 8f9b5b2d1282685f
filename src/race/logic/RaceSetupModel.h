#pragma once

#include "platform/ioc/Injectable.h"
#include "race/logic/IRaceSetupModel.h"

namespace vexa::game::race::logic
{

// The rows of the race being entered, shared by every context; the race server command fills it, the Race
// context reads it.
class RaceSetupModel final : public IRaceSetupModel, public vexa::platform::Injectable
{
public:
    EntityList& Entities() override { return _entities; }
    const EntityList& Entities() const override { return _entities; }

private:
    EntityList _entities;
};

}  // namespace vexa::game::race::logic
