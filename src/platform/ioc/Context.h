#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/ContextEventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"

namespace vexa::platform
{

class Component;
class ContextView;
class Declarations;
class GameObject;

// A scope of bindings that lives as long as its context view. The first context alive is the root; every
// later one is a sub-context that sees the root's cross-context bindings. Start runs MapBindings,
// PostBindings and Launch in this order; views that registered before the end of PostBindings are mediated
// then. End (when the context view is destroyed) removes every mediator, takes every command binding off
// its signal, the root's shared signals included, and drops every binding and singleton.
class Context : public std::enable_shared_from_this<Context>
{
public:
    explicit Context(ContextView& contextView);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void Start();
    void End();

    bool IsRoot() const { return _isRoot; }
    // True once PostBindings has run: views are mediated as they register.
    bool IsReady() const { return _ready; }
    bool HasLaunched() const { return _launched; }
    bool HasEnded() const { return _ended; }
    // The root context for a sub-context; null for the root itself.
    std::shared_ptr<Context> Parent() const { return _parent.lock(); }
    ContextView* GetContextView() const { return _contextView.Get(); }
    GameObject* ContextViewObject() const;

    Injector& GetInjector() { return *_injector; }
    CommandBinder& Commands() { return *_commands; }
    MediationBinder& Mediation() { return *_mediation; }
    ContextEventDispatcher& Dispatcher() { return *_dispatcher; }
    ContextEventDispatcher& CrossContextDispatcher() { return *_crossContextDispatcher; }

    // Applies the declarations of `ioc` namespace `name` and of every namespace below it ("VEXA.Game.Main"
    // covers "VEXA.Game.Main.Config"); scanning a namespace twice applies its declarations once.
    void Scan(std::string_view name);

    // View registration. A view that registers before the context is ready waits on the context view; a
    // view whose exact type only the root mediates is handed to the root. Returns the context that
    // mediates the view, which is the one to tell about the view's later changes; null while the view waits
    // or when no context mediates it.
    std::shared_ptr<Context> RegisterView(Component& view);
    void RemoveView(Component& view);
    void SetViewEnabled(Component& view, bool enabled);

    // The first context still alive, and the newest one.
    static std::shared_ptr<Context> Root();
    static std::shared_ptr<Context> Newest();

protected:
    virtual void MapBindings() {}
    // The framework's step mediates the views that are waiting; overrides call it at their end.
    virtual void PostBindings();
    // The framework's step raises ContextEvent::Start on this context's dispatcher and then on the
    // cross-context dispatcher; listeners run before it returns.
    virtual void Launch();

private:
    void MakeReady();

    Handle<ContextView> _contextView;
    std::weak_ptr<Context> _parent;
    bool _isRoot = false;
    bool _ready = false;
    bool _launched = false;
    bool _ended = false;
    std::shared_ptr<Injector> _injector;
    std::unique_ptr<CommandBinder> _commands;
    std::unique_ptr<MediationBinder> _mediation;
    std::shared_ptr<ContextEventDispatcher> _dispatcher;
    std::shared_ptr<ContextEventDispatcher> _crossContextDispatcher;
    std::set<const Declarations*> _applied;
};

}  // namespace vexa::platform
