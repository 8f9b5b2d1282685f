#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace vexa::platform
{

class RectTransform;

enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

// The root of a drawn UI tree. A root canvas in screen space covers the screen: its rectangle is the root
// rectangle of RectTransform::RootSize() centred on its origin. Nested canvases draw with their parent
// canvas unless they override the sorting.
//
// Screen points are pixels of a screen of RootSize(), (0, 0) at the lower left; a screen point maps to the
// root canvas's plane with the screen centre at the canvas's origin. The headless client has no camera
// projection, so camera and world canvases map screen points the same way.
class Canvas : public Component
{
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera that draws a camera or world canvas; kept, not used for drawing.
    Component* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Component* camera) { _worldCamera = camera; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // The nearest enabled canvas above this one, if any.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas();
    // The order this canvas draws in: its own when it is a root or overrides the sorting, else its parent's.
    int EffectiveSortingOrder() const;
    // Overlay canvases draw above every camera canvas, whatever their order.
    bool DrawsAsOverlay() const;

    // The nearest enabled canvas of the object or its ancestors.
    static Canvas* Of(const GameObject& object);
    static Vector3 ScreenPointToWorld(const GameObject& object, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const GameObject& object, const Vector3& world);
    // A screen point in the rectangle's local space (GetRect's units, origin at the pivot), and back.
    static Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

protected:
    void Awake() override;

private:
    void FitToScreen();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Component> _worldCamera;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace vexa::platform
