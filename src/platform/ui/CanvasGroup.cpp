#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Selectable.h"

namespace vexa::platform
{
namespace
{

// Visits the enabled groups that apply to the object, nearest first, until `visit` returns false.
template <typename Visit>
void VisitGroups(const GameObject& object, Visit visit)
{
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
    {
        bool stop = false;
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>())
        {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool interactable)
{
    if (_interactable == interactable) return;
    _interactable = interactable;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables()
{
    // A subtree that is being torn down shows nothing any more.
    for (const GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent())
        if (node->IsDestroying() || node->IsTemplate()) return;
    for (Selectable* selectable : GetComponentsInChildren<Selectable>()) selectable->OnCanvasGroupChanged();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    VisitGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object)
{
    bool interactable = true;
    VisitGroups(object, [&](const CanvasGroup& group) {
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object)
{
    bool blocks = true;
    VisitGroups(object, [&](const CanvasGroup& group) {
        blocks = group.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace vexa::platform
