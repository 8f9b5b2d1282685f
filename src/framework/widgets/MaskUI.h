#pragma once

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string_view>

namespace vexa::game
{

// A UI image tinted with two colours through its own copy of the scene's mask material ("_Color1" and
// "_Color2"). Without a mask material it has no material of its own and the tints are only kept.
class MaskUI : public vexa::platform::Image
{
public:
    static constexpr std::string_view ColorProperty = "_Color1";
    static constexpr std::string_view Color2Property = "_Color2";

    MaskUI() = default;
    // A copy makes its own material copy on first use.
    MaskUI(const MaskUI& other);

    // The mask material to copy; set in the scene.
    std::shared_ptr<const vexa::platform::Material> DefaultMaterial;

    // The first tint; setting it also sets the image's colour.
    const vexa::platform::Color& GetColor() const { return _color; }
    void SetColor(const vexa::platform::Color& color);
    const vexa::platform::Color& GetColor2() const { return _color2; }
    void SetColor2(const vexa::platform::Color& color);

    // This image's own copy of DefaultMaterial, made on first use; none (logged) without one.
    std::shared_ptr<vexa::platform::Material> GetMaterial();

private:
    std::shared_ptr<vexa::platform::Material> _material;
    vexa::platform::Color _color = vexa::platform::Color::White();
    vexa::platform::Color _color2 = vexa::platform::Color::White();
};

}  // namespace vexa::game
