/*
 * Records in flags which lifecycle callbacks have run, so GameObject and Engine can ask for a step
 * again without repeating it: Awake and Start run once, OnEnable and OnDisable alternate.
 * RunDestroy ends the cycle, after which neither Awake nor OnEnable runs.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace vexa::platform
{

Component::Component() = default;

// A copy belongs to no object yet and has run none of its lifecycle.
Component::Component(const Component& other)
    : Object(other)
    , _enabled(other._enabled)
{
}

Component::~Component()
{
    if (Engine* engine = Engine::TryCurrent())
    {
        engine->Routines().StopAll(*this);
        engine->Unregister(*this);
    }
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; the next activation reads it in RunEnable.
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || _destroyCalled) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !_destroyCalled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

void Component::RunAwakeIfNeeded()
{
    if (_awoken || _destroyCalled) return;
    // Set before the call, so an Awake that toggles its own object does not run a second time.
    _awoken = true;
    Awake();
}

void Component::RunEnable()
{
    if (_enableCalled || _destroyCalled || !_enabled) return;
    _enableCalled = true;
    OnEnable();
}

void Component::RunDisable()
{
    if (!_enableCalled) return;
    _enableCalled = false;
    OnDisable();
}

void Component::RunStartIfNeeded()
{
    if (_started) return;
    _started = true;
    Start();
}

void Component::RunDestroy()
{
    if (_destroyCalled) return;
    RunDisable();
    _destroyCalled = true;
    if (Engine* engine = Engine::TryCurrent()) engine->Routines().StopAll(*this);
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (_awoken) OnDestroy();
}

}  // namespace vexa::platform
