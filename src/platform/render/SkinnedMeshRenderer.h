#pragma once

#include "platform/render/Renderer.h"

#include <memory>

namespace vexa::platform
{

class Mesh;

// Draws a mesh deformed by bones; it holds its own mesh instead of using a MeshFilter.
class SkinnedMeshRenderer : public Renderer
{
public:
    SkinnedMeshRenderer();

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace vexa::platform
