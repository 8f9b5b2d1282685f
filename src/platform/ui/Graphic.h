#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>

namespace vexa::platform
{

class Canvas;
class RectTransform;

// Base of the drawn UI elements (Image, Text). A graphic lives on an object with a RectTransform (added in
// Awake when missing) under a Canvas, and is what the pointer hits.
class Graphic : public Component
{
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Whether the pointer can hit this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The material by name, with an optional opaque pointer for a renderer that has real ones.
    const std::string& MaterialName() const { return _materialName; }
    const void* MaterialData() const { return _materialData; }
    void SetMaterial(std::string name, const void* data = nullptr);

    // The tint that state transitions and fades set on top of the colour, white unless changed. The
    // headless client reaches the target at once; the duration is accepted and not waited for.
    const Color& Tint() const { return _tint; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Colour times tint times the alpha of the canvas groups above: what would reach the screen.
    Color DisplayedColor() const;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // True when the pointer at `screenPoint` hits this graphic: a raycast target, enabled on an active
    // object under a canvas, inside its rectangle and every mask above it, and no canvas group above it
    // lets raycasts through.
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    std::string _materialName;
    const void* _materialData = nullptr;
    bool _raycastTarget = true;
};

}  // namespace vexa::platform
