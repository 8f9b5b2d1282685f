/*
 * Stores named shader properties in one map per kind of value and reads them back with a default
 * for names never set. All setters and getters go through two small templates, so lookup and
 * fallback work alike for every kind. The maps are independent: one name can hold a colour and a
 * float at once, and neither overwrites the other.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace vexa::platform
{
namespace
{
template <typename Map, typename T>
void Store(Map& map, std::string_view name, T value)
{
    // The map's transparent comparison finds a string_view directly; a std::string is built only
    // when a name is first stored.
    if (auto found = map.find(name); found != map.end())
        found->second = std::move(value);
    else
        map.emplace(std::string(name), std::move(value));
}

// T is deduced from both the argument and the return type's use, so the fallback must have exactly
// the type to return; it comes back by value.
template <typename Map, typename T>
T Read(const Map& map, std::string_view name, T fallback)
{
    auto found = map.find(name);
    return found != map.end() ? found->second : fallback;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : _shader(std::move(shader))
{
    if (_shader == nullptr)
        Log::Warning("material made without a shader");
    else
        SetName(_shader->Name());
}

// Texture slots are copied as references: both materials sample the same image, as in the engine.
Material::Material(const Material& other) = default;

int Material::RenderQueue() const
{
    // An explicit queue such as 3000 wins over the shader. Setting ShaderQueue again restores the
    // fallback, which is looked up on each call and so follows a changed shader.
    if (_renderQueue != ShaderQueue) return _renderQueue;
    return _shader != nullptr ? _shader->RenderQueue() : Shader::GeometryQueue;
}

void Material::SetColor(std::string_view name, const Color& color) { Store(_colors, name, color); }
Color Material::GetColor(std::string_view name) const { return Read(_colors, name, Color::Clear()); }
void Material::SetFloat(std::string_view name, float value) { Store(_floats, name, value); }
float Material::GetFloat(std::string_view name) const { return Read(_floats, name, 0.0f); }
void Material::SetVector(std::string_view name, const Vector4& value) { Store(_vectors, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Read(_vectors, name, Vector4::Zero()); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    Store(_textures, name, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    // An empty pointer is spelled out because nullptr would deduce the wrong type.
    return Read(_textures, name, std::shared_ptr<Texture>());
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset)
{
    Store(_textureOffsets, name, offset);
}
Vector2 Material::GetTextureOffset(std::string_view name) const
{
    return Read(_textureOffsets, name, Vector2::Zero());
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) { Store(_textureScales, name, scale); }
Vector2 Material::GetTextureScale(std::string_view name) const
{
    return Read(_textureScales, name, Vector2::One());
}

bool Material::HasProperty(std::string_view name) const
{
    // Tests for the entry, not its value, so a texture slot holding null still counts. Properties
    // that only the shader declares are not consulted.
    return _colors.contains(name) || _floats.contains(name) || _vectors.contains(name) ||
           _textures.contains(name) || _textureOffsets.contains(name) || _textureScales.contains(name);
}

}  // namespace vexa::platform
