#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace vexa::platform
{

// Children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(false)
    {
    }
};

}  // namespace vexa::platform
