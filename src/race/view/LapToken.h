#pragma once

#include "framework/views/UiBehaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace vexa::game::race::view
{

// One lap token of the header: an icon that takes the colour of the car that earned it.
class LapToken : public UiBehaviour
{
public:
    LapToken() = default;
    explicit LapToken(vexa::platform::Image& icon)
        : _icon(&icon)
    {
    }

    void SetColor(const vexa::platform::Color& color);

private:
    vexa::platform::Handle<vexa::platform::Image> _icon;
};

}  // namespace vexa::game::race::view
