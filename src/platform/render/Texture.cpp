/*
 * Stores a texture's size, raising negative dimensions to 0: -5 x 64 becomes 0 x 64.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace vexa::platform
{

Texture::Texture(int width, int height) { SetDimensions(width, height); }

void Texture::SetDimensions(int width, int height)
{
    _width = std::max(0, width);
    _height = std::max(0, height);
}

}  // namespace vexa::platform
