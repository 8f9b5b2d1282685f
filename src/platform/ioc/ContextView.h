#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vexa::platform
{

class Context;

// The root component of a context's scene (its bootstrap): it owns the context, and views below it belong
// to that context. A bootstrap derives from it and starts its context when the engine starts it:
//     class HomeBootstrap : public ContextView { protected: void Start() override {
//     StartContext<HomeContext>(); } };
// Destroying the component ends the context.
class ContextView : public Component
{
public:
    ContextView();
    // A copy (of a template) owns no context.
    ContextView(const ContextView& other);
    ~ContextView() override;

    Context* GetContext() const { return _context.get(); }

    // Creates the context with this view and runs its start steps.
    template <typename TContext, typename... TArgs>
    TContext& StartContext(TArgs&&... args)
    {
        auto context = std::make_shared<TContext>(*this, std::forward<TArgs>(args)...);
        TContext& started = *context;
        Adopt(std::move(context));
        return started;
    }

    // Registration of a view below this one: straight to the context once it is ready, else the view waits
    // until it is. Returns the context that mediates the view (null while it waits or when none does).
    std::shared_ptr<Context> RegisterView(Component& view);
    void RemoveWaitingView(Component& view);

    // The nearest context view on the way up from `view`'s own object.
    static ContextView* FindFor(const Component& view);

protected:
    void OnDestroy() override;

private:
    friend class Context;

    void Adopt(std::shared_ptr<Context> context);
    void AddWaitingView(Component& view);
    std::vector<Handle<Component>> TakeWaitingViews();
    void EndContext();

    std::shared_ptr<Context> _context;
    std::vector<Handle<Component>> _waitingViews;
};

}  // namespace vexa::platform
