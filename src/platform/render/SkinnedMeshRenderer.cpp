/*
 * Defines the constructor where Mesh is a complete type.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Mesh.h"

namespace vexa::platform
{

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;

}  // namespace vexa::platform
