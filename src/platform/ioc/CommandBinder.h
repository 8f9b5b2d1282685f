#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/ioc/CommandBinding.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

// The signal-to-command bindings of one context. Binding a signal that no visible binding supplies binds
// it here as a singleton; binding a signal of the root context (such as a shared signal seen from a
// sub-context) attaches to the root's instance, and the attachment ends with this binder.
class CommandBinder
{
public:
    explicit CommandBinder(std::weak_ptr<Injector> injector);
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // Each dispatch of TSignal runs a TCommand, given the dispatch's values by type. Binding the same pair
    // twice has no effect; one signal may fire several commands, in the order they were bound.
    template <typename TSignal, typename TCommand>
    void Bind(CommandOptions options = CommandOptions::None);

    template <typename TSignal, typename TCommand>
    bool IsBound() const
    {
        return Find(typeid(TSignal), typeid(TCommand)) != nullptr;
    }

    // Takes every binding off its signal; commands that are still running keep running.
    void UnbindAll();

private:
    const CommandBinding* Find(std::type_index signalType, std::type_index commandType) const;
    void Prune() const;

    struct Entry
    {
        std::type_index signalType;
        std::shared_ptr<CommandBinding> binding;
    };

    std::weak_ptr<Injector> _injector;
    mutable std::vector<Entry> _bindings;
};

template <typename TSignal, typename TCommand>
void CommandBinder::Bind(CommandOptions options)
{
    static_assert(std::is_base_of_v<SignalBase, TSignal>, "commands are fired by signals");
    static_assert(std::is_base_of_v<Command, TCommand>, "the bound class must be a Command");
    std::shared_ptr<Injector> injector = _injector.lock();
    if (injector == nullptr) return;
    if (Find(typeid(TSignal), typeid(TCommand)) != nullptr) return;

    std::shared_ptr<TSignal> signal = injector->TryGet<TSignal>();
    if (signal == nullptr)
    {
        injector->Bind<TSignal>().ToSingleton();
        signal = injector->Get<TSignal>();
    }
    if (HasOption(options, CommandOptions::CrossContext)) injector->MarkCrossContext<TSignal>();

    auto binding = std::make_shared<CommandBinding>(
        _injector, signal, typeid(TCommand), TypeName<TCommand>(),
        [] { return std::static_pointer_cast<Command>(std::make_shared<TCommand>()); }, options);
    std::weak_ptr<CommandBinding> weakBinding = binding;
    binding->SetConnection(signal->AddListener([weakBinding](const auto&... args) {
        if (std::shared_ptr<CommandBinding> live = weakBinding.lock())
            live->Fire(
                std::vector<PayloadValue>{PayloadValue{typeid(std::decay_t<decltype(args)>), &args}...});
    }));
    _bindings.push_back(Entry{typeid(TSignal), std::move(binding)});
}

}  // namespace vexa::platform
