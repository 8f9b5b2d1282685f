/*
 * Ties a render texture and a material to the time the image is enabled: OnEnable makes both,
 * Update follows the rectangle's size and OnDisable drops them. Size changes only store the new
 * size and set _refresh; the next GetTexture call releases the old texture and builds one of _x by
 * _y. GetTexture points the camera at a new texture, while OnEnable and Update pass it to the
 * material.
 */
#include "framework/widgets/RenderUI.h"

#include "platform/core/RectTransform.h"
#include "platform/render/Shader.h"

#include <cmath>
#include <limits>
#include <string>

namespace vexa::game
{
using namespace vexa::platform;

namespace
{
// Truncated to whole pixels; sizes no int can hold fall to the size rule's ends.
int WholePixels(float size)
{
    // Converting a float outside int's range is undefined in C++, so such sizes are caught before
    // the cast. NaN and minus infinity give -1, which GetValue turns into 16; plus infinity ends
    // at 2048.
    if (!std::isfinite(size)) return size > 0.0f ? std::numeric_limits<int>::max() : -1;
    const double truncated = std::trunc(static_cast<double>(size));
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Truncation goes toward zero: 99.9 gives 99, and -0.5 gives 0, which the size rule keeps as 0
    // instead of turning it into 16.
    return static_cast<int>(truncated);
}
}  // namespace

int RenderUI::GetValue(int value)
{
    if (value < 0) return DefaultSize;
    if (value > MaximumSize) return MaximumSize;
    return value;
}

RenderUI::RenderUI(const RenderUI& other)
    : Image(other)
    , _preferences(other._preferences)
    , _x(other._x)
    , _y(other._y)
{
    // The original's material stays the original's.
    SetMaterial({});
}

void RenderUI::SetCamera(Camera* camera)
{
    // Must come before the assignment, while _camera still names the previous camera.
    if (Camera* previous = _camera.Get()) previous->SetTargetTexture(nullptr);
    _camera = camera;
    // GetTexture sets the target itself only when it builds; this call also covers a texture that
    // already exists.
    if (camera != nullptr) camera->SetTargetTexture(GetTexture());
}

void RenderUI::SetX(int value)
{
    _refresh = true;
    _x = GetValue(value);
}

void RenderUI::SetY(int value)
{
    _refresh = true;
    _y = GetValue(value);
}

int RenderUI::AntiAliasing() const
{
    const bool highDefinition =
        _preferences != nullptr && _preferences->GetString(HighDefinitionPreference) == "True";
    return highDefinition ? 4 : 1;
}

void RenderUI::DestroyTexture()
{
    // The camera lets go first, so it is not left pointing at a released texture.
    if (Camera* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
    if (_texture) _texture->Release();
    _texture.reset();
}

std::shared_ptr<RenderTexture> RenderUI::GetTexture()
{
    if (_refresh && _texture) DestroyTexture();
    if (!_texture)
    {
        // Cleared before the size check, so Refresh() reads false even when no texture results.
        _refresh = false;
        // A texture needs at least one pixel a side; until the rectangle has them the image shows nothing.
        if (_x < 1 || _y < 1) return nullptr;
        _texture = std::make_shared<RenderTexture>(_x, _y, 8, RenderTextureFormat::ARGB32);
        _texture->SetName("RenderUI-Texture " + std::to_string(_x) + "x" + std::to_string(_y));
        _texture->SetAntiAliasing(AntiAliasing());
        _texture->Create();
        if (Camera* camera = _camera.Get()) camera->SetTargetTexture(_texture);
    }
    return _texture;
}

void RenderUI::OnEnable()
{
    Image::OnEnable();
    _material = std::make_shared<Material>(Shader::Find(ShaderPath));
    _material->SetName(std::string(ShaderPath));
    SetMaterial(std::string(ShaderPath), _material.get());
    _material->SetTexture(TextureProperty, GetTexture());
}

void RenderUI::Update()
{
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const vexa::platform::Rect area = rect->GetRect();
    // Compared after the size rule: a rectangle wider than the largest texture keeps the one it has.
    const int width = GetValue(WholePixels(area.width));
    const int height = GetValue(WholePixels(area.height));
    // A rectangle of 3000 by 100 gives 2048 by 100; widening it to 3500 gives the same pair and
    // returns here.
    if (width == _x && height == _y) return;
    _x = width;
    _y = height;
    _refresh = true;
    if (_material) _material->SetTexture(TextureProperty, GetTexture());
}

void RenderUI::OnDisable()
{
    _material.reset();
    SetMaterial({});
    DestroyTexture();
    Image::OnDisable();
}

}  // namespace vexa::game
