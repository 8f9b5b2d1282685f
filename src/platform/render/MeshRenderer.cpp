/*
 * Defines the default constructor, adding no state to Renderer's.
 */
#include "platform/render/MeshRenderer.h"

namespace vexa::platform
{

MeshRenderer::MeshRenderer() = default;

}  // namespace vexa::platform
