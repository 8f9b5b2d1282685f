#pragma once

#include "data/IEntityModel.h"

namespace vexa::game::race::logic
{

// The store of the race being entered: its server rows.
class IRaceSetupModel : public IEntityModel
{
};

}  // namespace vexa::game::race::logic
