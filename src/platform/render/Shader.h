#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexa::platform
{

// A shader known by name. The client's shaders are registered at start-up; materials are made from the
// ones found by name. The registry is process-wide and used from the main thread only.
class Shader : public Object
{
public:
    // The queue of opaque geometry, where materials draw unless their shader or they say otherwise.
    static constexpr int GeometryQueue = 2000;

    explicit Shader(std::string name, int renderQueue = GeometryQueue);

    int RenderQueue() const { return _renderQueue; }

    // Adds a shader under `name`; a name already registered keeps its shader, which is returned.
    static std::shared_ptr<Shader> Register(std::string name, int renderQueue = GeometryQueue);
    // The registered shader, or nullptr (logged) when no shader has that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Unregister(std::string_view name);
    static void UnregisterAll();

private:
    int _renderQueue;
};

}  // namespace vexa::platform
