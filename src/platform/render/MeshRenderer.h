#pragma once

#include "platform/render/Renderer.h"

namespace vexa::platform
{

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer
{
public:
    MeshRenderer();
};

}  // namespace vexa::platform
