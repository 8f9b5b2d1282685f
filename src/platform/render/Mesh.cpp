/*
 * Holds mesh data and keeps every stored triangle index within the vertex list. Vertices must
 * therefore be set before the triangles that use them; texture coordinates are not checked against
 * the vertex count.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace vexa::platform
{

Mesh::Mesh(std::string name) { SetName(std::move(name)); }

std::shared_ptr<Mesh> Mesh::CreateQuad()
{
    auto quad = std::make_shared<Mesh>("Quad");
    quad->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
    quad->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    quad->SetTriangles({0, 3, 1, 3, 0, 2});
    return quad;
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    _vertices = std::move(vertices);
    // All triangles go if one fails: cutting a quad to three vertices invalidates index 3 and
    // drops both triangles.
    if (!TrianglesFit(_triangles)) _triangles.clear();
}

bool Mesh::SetTriangles(std::vector<int> triangles)
{
    if (!TrianglesFit(triangles))
    {
        Log::Error("mesh \"{}\": triangles do not fit its {} vertices", Name(), _vertices.size());
        return false;
    }
    _triangles = std::move(triangles);
    return true;
}

void Mesh::Clear()
{
    _vertices.clear();
    _uv.clear();
    _triangles.clear();
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles) const
{
    // An empty list fits, even with no vertices. Negatives are rejected before the cast, which
    // would make them huge.
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size()) return false;
    return true;
}

}  // namespace vexa::platform
