#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace vexa::platform
{

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Game code derives from Component and overrides the lifecycle callbacks it needs. The engine calls them
// in this order: Awake (once, when the object is first active in the hierarchy), OnEnable, Start (before
// the component's first Update), Update, LateUpdate (after every Update of the frame), OnDisable, OnDestroy.
// Activation and AddComponent run Awake and OnEnable synchronously.
class Component : public Object
{
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not a template.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Starts a routine hosted by this component: its first step runs before this call returns. All the
    // routines of a host stop when it is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Copies the component for instantiating a template; set when the component is added.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    // Lifecycle driving, called by GameObject and Engine only.
    void RunAwakeIfNeeded();
    void RunEnable();
    void RunDisable();
    void RunStartIfNeeded();
    void RunUpdate() { Update(); }
    void RunLateUpdate() { LateUpdate(); }
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _destroyCalled = false;
};

}  // namespace vexa::platform

// The component templates above are defined with GameObject.
#include "platform/core/GameObject.h"
