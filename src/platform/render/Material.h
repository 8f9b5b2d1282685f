#pragma once

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::platform
{

class Shader;
class Texture;

// A shader with values for its named properties. A copy is a separate material: changing one never
// shows on the other. Properties that were never set read as zero (colours clear, offsets (0, 0)),
// texture scales as (1, 1).
class Material : public Object
{
public:
    static constexpr std::string_view MainColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    // Render queue value meaning "the shader's queue".
    static constexpr int ShaderQueue = -1;

    // A material without a shader is allowed (logged), as when a shader was not found.
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other);

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }

    // The explicit queue, else the shader's, else the geometry queue.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    void SetColor(std::string_view name, const Color& color);
    Color GetColor(std::string_view name) const;
    Color MainColor() const { return GetColor(MainColorProperty); }
    void SetMainColor(const Color& color) { SetColor(MainColorProperty, color); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;

    // A null texture clears the slot but keeps the property.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture)
    {
        SetTexture(MainTextureProperty, std::move(texture));
    }

    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureProperty, offset); }

    // True once any value was set under `name`.
    bool HasProperty(std::string_view name) const;

private:
    template <typename T>
    using PropertyMap = std::map<std::string, T, std::less<>>;

    std::shared_ptr<Shader> _shader;
    int _renderQueue = ShaderQueue;
    PropertyMap<Color> _colors;
    PropertyMap<float> _floats;
    PropertyMap<Vector4> _vectors;
    PropertyMap<std::shared_ptr<Texture>> _textures;
    PropertyMap<Vector2> _textureOffsets;
    PropertyMap<Vector2> _textureScales;
};

}  // namespace vexa::platform
