#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vexa::platform
{

class Context;
class ContextView;

// The framework's view: a component that registers with its context when it is created, so that the
// context creates its mediators, and that tells the context when it is enabled, disabled and destroyed.
// Its context is the nearest context view above it. A view that has none when it awakes (the root of a
// modal scene, moved under a context view once its scene has loaded) tries again when it starts and then
// takes the newest context. Subclasses that override a lifecycle step call this class's step.
class View : public Component
{
public:
    View();
    // A copy (an instance of a template) registers on its own.
    View(const View& other);

    bool IsRegistered() const { return _registered; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Context;

    void TryRegister(bool lastTry);

    Handle<ContextView> _contextView;
    std::weak_ptr<Context> _context;
    bool _registered = false;
};

}  // namespace vexa::platform
