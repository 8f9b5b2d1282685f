#pragma once

#include "platform/core/Object.h"

namespace vexa::platform
{

// Base of the images a material can sample: a size in pixels.
class Texture : public Object
{
public:
    int Width() const { return _width; }
    int Height() const { return _height; }

protected:
    // Negative sizes become 0.
    Texture(int width, int height);
    void SetDimensions(int width, int height);

private:
    int _width = 0;
    int _height = 0;
};

}  // namespace vexa::platform
