#include "platform/ioc/Injector.h"

#include "platform/core/Log.h"
#include "platform/ioc/Injectable.h"

namespace vexa::platform
{
namespace
{
// Deeper than any real object graph: a chain this long is a loop of bindings that create each other anew.
constexpr int MaxDepth = 64;
}  // namespace

Injector::Injector(std::weak_ptr<Injector> parent)
    : _parent(std::move(parent))
{
}

Injector::~Injector() { Clear(); }

void Injector::Commit(std::shared_ptr<Binding> binding)
{
    if (!binding->create && binding->scope != Binding::Scope::Value)
    {
        Log::Error("ioc: {} named {} is bound to nothing it can create", binding->typeText,
                   binding->key.name.ToString());
        return;
    }
    auto [position, added] = _bindings.try_emplace(binding->key, binding);
    if (!added)
    {
        Log::Warning("ioc: {} named {} is bound again; the new binding replaces the old one",
                     binding->typeText, binding->key.name.ToString());
        position->second = std::move(binding);
    }
}

void Injector::Clear()
{
    // Destroying singletons may run code that looks bindings up; let it find none.
    auto bindings = std::move(_bindings);
    _bindings.clear();
    bindings.clear();
}

std::shared_ptr<Binding> Injector::FindShared(const BindingKey& key) const
{
    auto found = _bindings.find(key);
    if (found != _bindings.end()) return found->second->crossContext ? found->second : nullptr;
    if (auto parent = _parent.lock()) return parent->FindShared(key);
    return nullptr;
}

const Binding* Injector::FindVisible(const BindingKey& key) const
{
    auto found = _bindings.find(key);
    if (found != _bindings.end()) return found->second.get();
    if (auto parent = _parent.lock()) return parent->FindShared(key).get();
    return nullptr;
}

std::shared_ptr<void> Injector::Resolve(const BindingKey& key, std::string_view typeText, bool reportMissing,
                                        int depth)
{
    auto found = _bindings.find(key);
    if (found != _bindings.end()) return Produce(found->second, depth);
    if (auto parent = _parent.lock())
    {
        if (std::shared_ptr<Binding> shared = parent->FindShared(key))
        {
            // The parent holding the binding builds and injects the object with its own bindings.
            return parent->Resolve(key, typeText, reportMissing, depth);
        }
    }
    if (reportMissing) Log::Error("ioc: nothing is bound to {} named {}", typeText, key.name.ToString());
    return nullptr;
}

std::shared_ptr<void> Injector::Produce(const std::shared_ptr<Binding>& keep, int depth)
{
    if (keep->scope == Binding::Scope::Value) return keep->weak ? keep->weakInstance.lock() : keep->instance;
    if (keep->scope == Binding::Scope::Singleton && keep->instance) return keep->instance;
    if (depth > MaxDepth)
    {
        Log::Error("ioc: {} takes part in a loop of bindings that create each other", keep->typeText);
        return nullptr;
    }
    Binding::Created created = keep->create();
    // A singleton is stored before it is injected, so that two singletons may inject each other.
    if (keep->scope == Binding::Scope::Singleton) keep->instance = created.value;
    if (created.injectable != nullptr) InjectInto(*created.injectable, depth + 1);
    return created.value;
}

std::vector<Injector::BoundSignal> Injector::BoundSignals()
{
    // Taken first: making a signal must not change the map being walked.
    std::vector<std::shared_ptr<Binding>> signalBindings;
    for (const auto& [key, binding] : _bindings)
        if (binding->asSignal != nullptr) signalBindings.push_back(binding);
    std::vector<BoundSignal> signals;
    for (const std::shared_ptr<Binding>& binding : signalBindings)
    {
        std::shared_ptr<void> value = Produce(binding, 0);
        if (value == nullptr) continue;
        SignalBase* signal = binding->asSignal(value.get());
        signals.push_back(
            BoundSignal{binding->typeText, std::shared_ptr<SignalBase>(std::move(value), signal)});
    }
    return signals;
}

void Injector::InjectInto(Injectable& target, int depth)
{
    for (InjectionPoint* point : target.InjectionPoints())
        point->Assign(Resolve(BindingKey{point->Type(), point->Name()}, point->TypeText(), true, depth));
    target.PostConstruct();
}

}  // namespace vexa::platform
