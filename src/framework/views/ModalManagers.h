#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <cstdint>
#include <functional>

namespace vexa::game
{

// A modal's result: whatever its mediator passes to Close (the shared dialogs pass a bool).
using ModalResult = std::any;
using ModalCloseCallback = std::function<void(const ModalResult&)>;

// What a dialog is asked for with. Only the scene has no default, so a request names what it sets:
//     DialogManager->Show({.SceneId = Scenes::ChallengeDialog, .ContextView = ContextView.Get(), .Data =
//     true});
struct DialogRequest
{
    std::int32_t SceneId = 0;
    // The dialog's objects go under it; with none, or one already destroyed, under the manager's own.
    vexa::platform::GameObject* ContextView = nullptr;
    // What the dialog's mediator retrieves by its scene id.
    std::any Data{};
    // Runs with the dialog's result when it closes.
    ModalCloseCallback OnClosed{};
    vexa::platform::RenderMode RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera;
    // While any dialog is stacked the request is dropped, and its callback never runs.
    bool DoNotShowWhenOtherIsOpen = false;
};

// Dialogs stack; each new dialog covers the one beneath.
class IDialogManager
{
public:
    virtual ~IDialogManager() = default;
    virtual int Count() const = 0;
    virtual void Show(DialogRequest request) = 0;
    virtual std::any RetrieveDataForId(std::int32_t sceneId) const = 0;
    virtual void Close(const ModalResult& returnValue, bool closeAll) = 0;
    // Closes the stacked dialog whose objects hold `member` (one of its views' objects), with closeAll
    // also every dialog beneath it; the dialogs above it stay. Nothing happens when no stacked dialog
    // holds it. A manager that cannot tell its dialogs apart closes the top one.
    virtual void CloseDialogOf(const vexa::platform::GameObject& member, const ModalResult& returnValue,
                               bool closeAll)
    {
        (void)member;
        Close(returnValue, closeAll);
    }
    virtual void CloseAll() = 0;
    virtual void HideAll() = 0;
    virtual void ShowAll() = 0;
    virtual void OnSwitchContext(std::int32_t sceneId) = 0;
};

// One full-screen overlay at a time; the others wait in a queue.
class IOverlayManager
{
public:
    virtual ~IOverlayManager() = default;
    virtual void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView, bool hideMainView,
                      std::any data, std::function<void()> finishCallback) = 0;
    virtual std::any RetrieveDataForId(std::int32_t sceneId) const = 0;
    virtual void CloseAll() = 0;
    // Closes every overlay but those shown under `contextView`, which stay in their order, the first of them
    // shown next. One that keeps no queue closes them all.
    virtual void CloseAllBut(vexa::platform::GameObject* /*contextView*/) { CloseAll(); }
    virtual void Close(const ModalResult& returnValue) = 0;
    virtual void OnSwitchContext(std::int32_t sceneId) = 0;
};

// One small popup at a time, attached to the UI element that opened it.
class IPopupManager
{
public:
    virtual ~IPopupManager() = default;
    virtual void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView,
                      vexa::platform::GameObject* contextElement, std::any data,
                      ModalCloseCallback onCloseCallback) = 0;
    virtual void Close(const ModalResult& returnValue) = 0;
    virtual vexa::platform::Vector3 GetContextPosition() const = 0;
    virtual std::any RetrieveData() const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void OnSwitchContext(std::int32_t sceneId) = 0;
};

}  // namespace vexa::game
