#pragma once

#include "platform/render/Texture.h"

#include <string>

namespace vexa::platform
{

// An image loaded from the client's resources; headless, it keeps only its name and size.
class Texture2D : public Texture
{
public:
    Texture2D(int width, int height, std::string name = {});
};

}  // namespace vexa::platform
