#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/MediationBinder.h"

namespace vexa::platform
{

// The declarations of one block of an ioc namespace: which command a signal fires, which view a mediator
// mediates, which signal a mediator method listens to. A context that scans the namespace applies them to
// its own binders. Blocks are written next to the classes they concern, with VEXA_IOC_DECLARE.
class Declarations
{
public:
    using Apply = std::function<void(CommandBinder&, MediationBinder&)>;

    // TSignal fires TCommand.
    template <typename TSignal, typename TCommand>
    Declarations& Fires(CommandOptions options = CommandOptions::None)
    {
        _apply.push_back([options](CommandBinder& commands, MediationBinder&) {
            commands.Bind<TSignal, TCommand>(options);
        });
        return *this;
    }
    // TMediator mediates views whose exact type is TView.
    template <typename TMediator, typename TView>
    Declarations& Mediates()
    {
        _apply.push_back(
            [](CommandBinder&, MediationBinder& mediation) { mediation.Bind<TMediator, TView>(); });
        return *this;
    }
    // Method (a mediator method taking the signal's values) listens to TSignal for the mediator's life.
    template <auto Method, typename TSignal>
    Declarations& Listens()
    {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>, "a listener is a mediator method");
        using Owner = typename MethodOwner<decltype(Method)>::Type;
        _apply.push_back([](CommandBinder&, MediationBinder& mediation) {
            mediation.BindListener<TSignal, Owner>(Method);
        });
        return *this;
    }

    void ApplyTo(CommandBinder& commands, MediationBinder& mediation) const
    {
        for (const Apply& apply : _apply) apply(commands, mediation);
    }
    std::size_t Count() const { return _apply.size(); }

private:
    template <typename TMethod>
    struct MethodOwner;
    template <typename TResult, typename TOwner, typename... TParameters>
    struct MethodOwner<TResult (TOwner::*)(TParameters...)>
    {
        using Type = TOwner;
    };
    template <typename TResult, typename TOwner, typename... TParameters>
    struct MethodOwner<TResult (TOwner::*)(TParameters...) const>
    {
        using Type = TOwner;
    };

    std::vector<Apply> _apply;
};

}  // namespace vexa::platform
