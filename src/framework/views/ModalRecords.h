#pragma once

#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/Promise.h"
#include "platform/ui/CanvasGroup.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{

// The root objects of a loaded modal scene; each one's transform is the root transform. Weak, because the
// scene may be unloaded while a record still names them.
using ModalRoots = std::vector<vexa::platform::Handle<vexa::platform::GameObject>>;
using ModalLoadPromise = vexa::platform::Promise<ModalRoots>;

// One open dialog (and the base of the overlay and popup records). Plain data: the modal managers create
// and fill it.
struct Modal
{
    Modal() = default;
    Modal(const Modal&) = default;
    Modal& operator=(const Modal&) = default;
    virtual ~Modal();

    // The object the modal's roots are placed under.
    vexa::platform::Handle<vexa::platform::GameObject> ContextView;
    // Handed to the modal's mediator.
    std::any Data;
    // Receives the modal's return value; may be empty.
    ModalCloseCallback OnClosed;
    // The modal scene's build index (ScenesEnum).
    std::int32_t SceneId = 0;
    ModalRoots Roots;
    // Resolves with the roots once the scene has loaded.
    std::shared_ptr<ModalLoadPromise> LoadPromise;
};

// One full-screen overlay.
struct OverlayModal : Modal
{
    // The main view is hidden while the overlay shows.
    bool HideMainView = false;
};

// One small popup, attached to the UI element that opened it.
struct PopupModal : Modal
{
    vexa::platform::Handle<vexa::platform::RectTransform> ContextElement;
    // The element's parent when the popup was requested, to put the element back under.
    vexa::platform::Handle<vexa::platform::GameObject> ContextElementParent;
    // The popup's canvas group once its scene has loaded.
    vexa::platform::Handle<vexa::platform::CanvasGroup> CanvasGroup;
};

}  // namespace vexa::game
