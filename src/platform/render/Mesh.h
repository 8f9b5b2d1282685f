#pragma once

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::platform
{

// Geometry: vertices, texture coordinates and triangles as index triples.
class Mesh : public Object
{
public:
    Mesh() = default;
    explicit Mesh(std::string name);

    // A 1 by 1 quad in the XY plane, centred on the origin, facing -Z.
    static std::shared_ptr<Mesh> CreateQuad();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Triangles that no longer fit the new vertex count are dropped.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vector2> uv) { _uv = std::move(uv); }
    const std::vector<int>& Triangles() const { return _triangles; }
    // Rejected (logged) unless the count is a multiple of 3 and every index names a vertex.
    bool SetTriangles(std::vector<int> triangles);
    std::size_t VertexCount() const { return _vertices.size(); }
    void Clear();

private:
    bool TrianglesFit(const std::vector<int>& triangles) const;

    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace vexa::platform
