/*
 * Keeps shaders in one process-wide map by name, which Register fills and Find reads. The map
 * holds shared pointers, so an unregistered shader lives on while others still hold it.
 * Registering its name again then creates a second, distinct shader.
 */
#include "platform/render/Shader.h"

#include "platform/core/Log.h"

#include <map>

namespace vexa::platform
{
namespace
{
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& ShaderRegistry()
{
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}
}  // namespace

Shader::Shader(std::string name, int renderQueue)
    : _renderQueue(renderQueue)
{
    SetName(std::move(name));
}

std::shared_ptr<Shader> Shader::Register(std::string name, int renderQueue)
{
    auto& shaders = ShaderRegistry();
    // For a known name the passed renderQueue is ignored.
    if (auto found = shaders.find(name); found != shaders.end()) return found->second;
    // The name is copied here because emplace below still needs it for the key.
    auto shader = std::make_shared<Shader>(name, renderQueue);
    shaders.emplace(std::move(name), shader);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto& shaders = ShaderRegistry();
    if (auto found = shaders.find(name); found != shaders.end()) return found->second;
    Log::Warning("shader \"{}\" not found", name);
    return nullptr;
}

void Shader::Unregister(std::string_view name)
{
    auto& shaders = ShaderRegistry();
    if (auto found = shaders.find(name); found != shaders.end()) shaders.erase(found);
}

void Shader::UnregisterAll() { ShaderRegistry().clear(); }

}  // namespace vexa::platform
