/*
 * Keeps at most one popup in _modal and moves the UI element that opened it into the popup and
 * back. Show records the element and its parent and starts the load; OnPopupLoaded sets up the
 * canvas and lifts the element. Closing, replacing and a failed load put the element back before
 * RemoveModal is called, because until then it may hang under the popup's root.
 */
#include "app/modals/PopupManager.h"

#include "app/modals/ModalCallbacks.h"
#include "framework/NLog.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <string>
#include <utility>

namespace vexa::game::modals
{
using vexa::platform::GameObject;

namespace
{
// The element sits above the popup's first child (its background) and below the rest.
constexpr int ContextElementSiblingIndex = 1;

// An object marked for destruction can still be reached by pointer, so a null check alone is not
// enough.
bool Exists(const GameObject* object) { return object != nullptr && !object->IsDestroying(); }
}  // namespace

void PopupManager::Show(std::int32_t sceneId, GameObject* contextView, GameObject* contextElement,
                        std::any data, ModalCloseCallback onCloseCallback)
{
    if (_modal != nullptr)
    {
        if (IsLoading(*_modal)) return;
        if (_modal->SceneId == sceneId)
        {
            // The second request acts as a toggle: the callback of the open popup runs with a
            // default result, and the new request's data and callback are not used.
            Close(ModalResult{});
            return;
        }
        std::shared_ptr<PopupModal> replaced = std::exchange(_modal, nullptr);
        RestoreContextElement(*replaced);
        RemoveModal(replaced, ModalResult{});
    }

    auto modal = std::make_shared<PopupModal>();
    modal->SceneId = sceneId;
    // Without a live element both handles stay empty; lifting and restoring then do nothing, and
    // GetContextPosition returns the zero vector.
    if (Exists(contextElement))
    {
        modal->ContextElement = contextElement->GetComponent<vexa::platform::RectTransform>();
        // Recorded before the load, because once the element is lifted its parent is the popup's
        // root.
        modal->ContextElementParent = contextElement->Parent();
    }
    modal->ContextView = contextView;
    modal->Data = std::move(data);
    modal->OnClosed = std::move(onCloseCallback);
    // Set before the load starts, since OnPopupFailed ignores a modal that is not the current one.
    _modal = modal;
    LoadScene(
        modal, [this, modal](const std::shared_ptr<Modal>&) { OnPopupLoaded(modal); },
        [this, modal](const std::shared_ptr<Modal>&) { OnPopupFailed(modal); });
}

void PopupManager::OnPopupLoaded(const std::shared_ptr<PopupModal>& modal)
{
    GameObject* first = modal->Roots.empty() ? nullptr : modal->Roots.front().Get();
    if (first == nullptr)
    {
        NLog::LogError("The popup scene has no root: " + std::to_string(modal->SceneId));
        return;
    }
    // The canvas is bound to the main camera at run time. A missing canvas is logged, and the
    // remaining steps still run.
    if (auto* canvas = first->GetComponent<vexa::platform::Canvas>())
    {
        canvas->SetRenderMode(vexa::platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(vexa::platform::Camera::Main());
    }
    else
    {
        NLog::LogError("You have no canvas in the popup scene: " + std::to_string(modal->SceneId));
    }
    modal->CanvasGroup = first->GetComponent<vexa::platform::CanvasGroup>();
    if (vexa::platform::RectTransform* element = modal->ContextElement.Get())
    {
        GameObject& elementObject = element->GetGameObject();
        elementObject.SetParent(first, true);
        // With a background and a panel under the root, the order becomes background, element,
        // panel.
        elementObject.SetSiblingIndex(ContextElementSiblingIndex);
    }
}

void PopupManager::OnPopupFailed(const std::shared_ptr<PopupModal>& modal)
{
    // Never shown: it goes as if closed, its callback last.
    if (_modal != modal) return;
    _modal = nullptr;
    RestoreContextElement(*modal);
    // The callback is taken out of the modal first, so it can run after everything else has been
    // let go.
    const ModalCloseCallback onClosed = std::exchange(modal->OnClosed, nullptr);
    RemoveModal(modal, ModalResult{});
    modal->ContextElement.Reset();
    modal->ContextElementParent.Reset();
    modal->CanvasGroup.Reset();
    ModalCallbacks::RunNotShown(onClosed);
}

void PopupManager::Close(const ModalResult& returnValue)
{
    // Emptied first, so a Show called from the callback finds no open popup and neither toggles
    // nor replaces this one. It also makes a second Close return at once.
    std::shared_ptr<PopupModal> modal = std::exchange(_modal, nullptr);
    if (modal == nullptr) return;
    RestoreContextElement(*modal);
    if (modal->OnClosed)
    {
        ModalCloseCallback onClosed = modal->OnClosed;
        onClosed(returnValue);
    }
    RemoveModal(modal, returnValue);
    modal->ContextElement.Reset();
    modal->ContextElementParent.Reset();
    modal->CanvasGroup.Reset();
}

void PopupManager::RestoreContextElement(PopupModal& modal)
{
    vexa::platform::RectTransform* element = modal.ContextElement.Get();
    GameObject* parent = modal.ContextElementParent.Get();
    if (element == nullptr || element->IsDestroying() || !Exists(parent)) return;
    // A popup that ends before its loaded step has not lifted the element yet, so the parent is
    // still the recorded one.
    GameObject& elementObject = element->GetGameObject();
    // Only a lifted element moves; one that never left keeps its place among its siblings.
    if (elementObject.Parent() == parent) return;
    elementObject.SetParent(parent, true);
    // The former sibling index is not recorded, so the element returns as the last child: the
    // first of three comes back third.
    elementObject.SetAsLastSibling();
}

vexa::platform::Vector3 PopupManager::GetContextPosition() const
{
    // Reads where the element is now, not where it was when the popup was requested.
    if (_modal == nullptr) return {};
    vexa::platform::RectTransform* element = _modal->ContextElement.Get();
    return element != nullptr ? element->GetTransform().Position() : vexa::platform::Vector3{};
}

std::any PopupManager::RetrieveData() const { return _modal != nullptr ? _modal->Data : std::any{}; }

void PopupManager::Hide() { SetVisible(false); }

void PopupManager::Show() { SetVisible(true); }

void PopupManager::SetVisible(bool visible)
{
    // The canvas group is found in OnPopupLoaded, so before that there is nothing to switch.
    if (_modal == nullptr || IsLoading(*_modal)) return;
    vexa::platform::CanvasGroup* group = _modal->CanvasGroup.Get();
    if (group == nullptr) return;
    // All three change together: with alpha alone, a hidden popup would still catch taps.
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void PopupManager::OnSwitchContext(std::int32_t sceneId)
{
    // Goes through Close, so the popup's callback still runs, with a default result.
    if (_modal != nullptr && LiesInScene(*_modal, sceneId)) Close(ModalResult{});
}

}  // namespace vexa::game::modals
