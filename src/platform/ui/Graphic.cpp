#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

namespace vexa::platform
{

void Graphic::Awake()
{
    if (GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
}

void Graphic::SetMaterial(std::string name, const void* data)
{
    _materialName = std::move(name);
    _materialData = data;
}

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha)
{
    _tint = useAlpha ? target : target.WithAlpha(_tint.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { _tint.a = alpha; }

Color Graphic::DisplayedColor() const
{
    Color shown = _color * _tint;
    shown.a *= CanvasGroup::EffectiveAlpha(GetGameObject());
    return shown;
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

bool Graphic::Raycast(Vector2 screenPoint) const
{
    if (!_raycastTarget || !IsActiveAndEnabled() || GetCanvas() == nullptr) return false;
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !Canvas::RectangleContainsScreenPoint(*rect, screenPoint)) return false;
    for (const GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent())
        for (const Mask* mask : node->GetComponents<Mask>())
            if (mask->Enabled() && !mask->IsRaycastLocationValid(screenPoint)) return false;
    return CanvasGroup::EffectiveBlocksRaycasts(GetGameObject());
}

}  // namespace vexa::platform
