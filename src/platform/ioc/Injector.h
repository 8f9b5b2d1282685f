#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ioc/Binding.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

template <typename T>
class BindingBuilder;
class Injectable;
class SignalBase;

// Bindings of one context and the look-ups through them. A look-up tries this injector's own bindings, then
// the cross-context bindings of its parent (the root context's injector). An object is always built and
// injected by the injector that holds its binding, so a root singleton never sees a sub-context's bindings.
class Injector
{
public:
    explicit Injector(std::weak_ptr<Injector> parent = {});
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // Starts a binding of T; it takes effect at the end of the statement:
    //     Bind<IFoo>().To<Foo>().ToSingleton().ToName("x").CrossContext();
    // Without a scope every injection gets a new instance. A later binding under the same key replaces
    // the earlier one.
    template <typename T>
    BindingBuilder<T> Bind();

    // The bound object, created now when its scope says so; null, after logging an error, when nothing
    // visible is bound under the key.
    template <typename T>
    std::shared_ptr<T> Get(const BindingName& name = {})
    {
        return std::static_pointer_cast<T>(Resolve(BindingKey{typeid(T), name}, TypeName<T>(), true, 0));
    }
    // As Get, but a missing binding is not an error.
    template <typename T>
    std::shared_ptr<T> TryGet(const BindingName& name = {})
    {
        return std::static_pointer_cast<T>(Resolve(BindingKey{typeid(T), name}, TypeName<T>(), false, 0));
    }
    template <typename T>
    bool HasBinding(const BindingName& name = {}) const
    {
        return FindVisible(BindingKey{typeid(T), name}) != nullptr;
    }
    template <typename T>
    void Unbind(const BindingName& name = {})
    {
        _bindings.erase(BindingKey{typeid(T), name});
    }

    // Marks the own binding of T as visible to sub-contexts; false when this injector has none.
    template <typename T>
    bool MarkCrossContext(const BindingName& name = {})
    {
        auto found = _bindings.find(BindingKey{typeid(T), name});
        if (found == _bindings.end()) return false;
        found->second->crossContext = true;
        return true;
    }

    // Fills the Inject<T> members of `target` and then runs its PostConstruct.
    void InjectInto(Injectable& target) { InjectInto(target, 0); }

    // A signal bound in this injector itself, by its type's name.
    struct BoundSignal
    {
        std::string_view name;
        std::shared_ptr<SignalBase> signal;
    };
    // The signals bound here (a parent lists its own), each made now if its binding has not made it yet:
    // the way to check what a context's signals reach.
    std::vector<BoundSignal> BoundSignals();

    // Drops every binding and the singletons it holds.
    void Clear();

private:
    template <typename T>
    friend class BindingBuilder;

    void Commit(std::shared_ptr<Binding> binding);
    std::shared_ptr<void> Resolve(const BindingKey& key, std::string_view typeText, bool reportMissing,
                                  int depth);
    std::shared_ptr<void> Produce(const std::shared_ptr<Binding>& keep, int depth);
    void InjectInto(Injectable& target, int depth);
    const Binding* FindVisible(const BindingKey& key) const;
    std::shared_ptr<Binding> FindShared(const BindingKey& key) const;

    std::map<BindingKey, std::shared_ptr<Binding>> _bindings;
    std::weak_ptr<Injector> _parent;
};

}  // namespace vexa::platform

#include "platform/ioc/BindingBuilder.h"

namespace vexa::platform
{

template <typename T>
BindingBuilder<T> Injector::Bind()
{
    return BindingBuilder<T>(*this);
}

}  // namespace vexa::platform
