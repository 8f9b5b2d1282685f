#pragma once

#include "platform/ui/Shadow.h"

namespace vexa::platform
{

// A shadow drawn on all four sides: the distance applies in both directions of both axes.
class Outline : public Shadow
{
};

}  // namespace vexa::platform
