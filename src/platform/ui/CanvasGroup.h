#pragma once

#include "platform/core/Component.h"

namespace vexa::platform
{

class GameObject;

// Alpha, interactivity and raycast blocking for a whole subtree. The effective values combine every
// enabled group on the object and its ancestors, up to and including the first that ignores its parents:
// alphas multiply, and one group that is not interactable (or does not block raycasts) is enough.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // False lets the pointer pass through the subtree's graphics to whatever lies below.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

protected:
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

private:
    // Selectables below show their disabled state as soon as a group stops allowing interaction.
    void NotifySelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace vexa::platform
