/*
 * Keeps two tints and writes them to a material copied from DefaultMaterial, so tinting one image
 * leaves the shared mask material unchanged. Both setters store their tint first and then go
 * through GetMaterial, which makes the copy once and assigns it to the image.
 */
#include "framework/widgets/MaskUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vexa::game
{
using namespace vexa::platform;

MaskUI::MaskUI(const MaskUI& other)
    : Image(other)
    , DefaultMaterial(other.DefaultMaterial)
    , _color(other._color)
    , _color2(other._color2)
{
    // The original's material copy stays the original's.
    SetMaterial({});
}

std::shared_ptr<Material> MaskUI::GetMaterial()
{
    if (_material) return _material;
    if (!DefaultMaterial)
    {
        // Nothing is cached on this path: each further call logs again, and a DefaultMaterial set
        // later is still picked up.
        Log::Error("mask image \"{}\" has no mask material", GetGameObject().Name());
        return nullptr;
    }
    _material = std::make_shared<Material>(*DefaultMaterial);
    // The image is handed a raw pointer, while _material holds the ownership.
    SetMaterial(DefaultMaterial->Name(), _material.get());
    return _material;
}

void MaskUI::SetColor(const Color& color)
{
    _color = color;
    Image::SetColor(color);
    if (const std::shared_ptr<Material> material = GetMaterial()) material->SetColor(ColorProperty, color);
}

void MaskUI::SetColor2(const Color& color)
{
    _color2 = color;
    if (const std::shared_ptr<Material> material = GetMaterial()) material->SetColor(Color2Property, color);
}

}  // namespace vexa::game
