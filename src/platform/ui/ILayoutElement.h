#pragma once

namespace vexa::platform
{

// A component that knows how large it would like to be; layout groups that control their children's sizes
// ask it.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

}  // namespace vexa::platform
