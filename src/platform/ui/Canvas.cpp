#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace vexa::platform
{
namespace
{

Canvas* NearestCanvas(const GameObject* start)
{
    for (const GameObject* node = start; node != nullptr; node = node->Parent())
        for (Canvas* canvas : node->GetComponents<Canvas>())
            if (canvas->Enabled()) return canvas;
    return nullptr;
}

// The transform whose plane screen points map to: the root canvas's, or the world's when there is none.
const Transform* ScreenPlane(const GameObject& object)
{
    Canvas* canvas = Canvas::Of(object);
    if (canvas == nullptr) return nullptr;
    return &canvas->RootCanvas()->GetTransform();
}

}  // namespace

void Canvas::Awake()
{
    if (GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
    FitToScreen();
}

void Canvas::SetRenderMode(RenderMode mode)
{
    _renderMode = mode;
    FitToScreen();
}

void Canvas::FitToScreen()
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr || _renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::One());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

Canvas* Canvas::ParentCanvas() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? NearestCanvas(parent) : nullptr;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

int Canvas::EffectiveSortingOrder() const
{
    if (_overrideSorting) return _sortingOrder;
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->EffectiveSortingOrder() : _sortingOrder;
}

bool Canvas::DrawsAsOverlay() const
{
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    return root->_renderMode == RenderMode::ScreenSpaceOverlay;
}

Canvas* Canvas::Of(const GameObject& object) { return NearestCanvas(&object); }

Vector3 Canvas::ScreenPointToWorld(const GameObject& object, Vector2 screenPoint)
{
    const Vector2 centred = screenPoint - RectTransform::RootSize() * 0.5f;
    const Transform* plane = ScreenPlane(object);
    return plane != nullptr ? plane->TransformPoint(centred) : Vector3(centred);
}

Vector2 Canvas::WorldToScreenPoint(const GameObject& object, const Vector3& world)
{
    const Transform* plane = ScreenPlane(object);
    const Vector2 centred = plane != nullptr ? Vector2(plane->InverseTransformPoint(world)) : Vector2(world);
    return centred + RectTransform::RootSize() * 0.5f;
}

Vector2 Canvas::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint)
{
    const Vector3 world = ScreenPointToWorld(rect.GetGameObject(), screenPoint);
    return rect.GetTransform().InverseTransformPoint(world);
}

Vector2 Canvas::LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint)
{
    const Vector3 world = rect.GetTransform().TransformPoint(localPoint);
    return WorldToScreenPoint(rect.GetGameObject(), world);
}

bool Canvas::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    return rect.GetRect().Contains(ScreenPointToLocalPoint(rect, screenPoint));
}

}  // namespace vexa::platform
