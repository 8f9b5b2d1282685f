#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace vexa::platform
{

// Children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(true)
    {
    }
};

}  // namespace vexa::platform
