/*
 * Defines the default constructor; the mesh pointer starts out null.
 */
#include "platform/render/MeshFilter.h"

#include "platform/render/Mesh.h"

namespace vexa::platform
{

MeshFilter::MeshFilter() = default;

}  // namespace vexa::platform
