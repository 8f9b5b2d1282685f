#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SubtreeReference.h"

#include <optional>

namespace vexa::platform
{

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled,
};

enum class Transition
{
    None,
    ColorTint,
    SpriteSwap,
    Animation,
};

enum class NavigationMode
{
    None,
    Horizontal,
    Vertical,
    Automatic,
    Explicit,
};

// Tints of the colour-tint transition, one per state, times the multiplier.
struct ColorBlock
{
    Color NormalColor = Color::White();
    Color HighlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color PressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color SelectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color DisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;
};

// Sprites of the sprite-swap transition; the normal state shows the image's own sprite.
struct SpriteState
{
    std::optional<Sprite> HighlightedSprite;
    std::optional<Sprite> PressedSprite;
    std::optional<Sprite> SelectedSprite;
    std::optional<Sprite> DisabledSprite;
};

// Base of the controls the pointer operates (buttons, toggles, input fields). It tracks whether the
// pointer is inside, pressing, or has selected it, and shows the resulting state through
// DoStateTransition, which subclasses extend. The state is, in this order of precedence: disabled (not
// interactable), pressed, selected, highlighted (pointer inside), normal.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The interactable flag, enabled on an active object, and allowed by every canvas group above.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state) { _spriteState = state; }
    // The graphic that transitions tint or swap; the graphic on the same object unless set.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic.Set(graphic, GetGameObject()); }
    // Without navigation a press does not select the control.
    NavigationMode Navigation() const { return _navigation; }
    void SetNavigation(NavigationMode mode) { _navigation = mode; }

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

    // Makes this the selected object of the UI input.
    void Select();
    // A canvas group above changed: show the state that results now.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Shows `state`; `instant` skips any fade. The base tints or swaps the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SubtreeReference<Graphic> _targetGraphic;
    ColorBlock _colors;
    SpriteState _spriteState;
    Transition _transition = Transition::ColorTint;
    NavigationMode _navigation = NavigationMode::Automatic;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace vexa::platform
