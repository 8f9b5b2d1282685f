#pragma once

#include "platform/core/Component.h"

#include <memory>

namespace vexa::platform
{

class Mesh;

// Hands a mesh to the MeshRenderer on the same object.
class MeshFilter : public Component
{
public:
    MeshFilter();

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace vexa::platform
