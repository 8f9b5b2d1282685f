/*
 * Passes the size to Texture and stores the name through SetName.
 */
#include "platform/render/Texture2D.h"

namespace vexa::platform
{

Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(width, height)
{
    SetName(std::move(name));
}

}  // namespace vexa::platform
