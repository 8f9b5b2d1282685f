#pragma once

#include <type_traits>

#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBase.h"

namespace vexa::platform
{

// Who sees a signal that a context binds itself: that context only, or every sub-context as well.
enum class SignalScope
{
    Context,
    CrossContext,
};

namespace detail
{
template <typename TSignal>
void BindSignal(Injector& injector, SignalScope scope)
{
    static_assert(std::is_base_of_v<SignalBase, TSignal>, "only signals are bound here");
    if (scope == SignalScope::CrossContext)
        injector.Bind<TSignal>().ToSingleton().CrossContext();
    else
        injector.Bind<TSignal>().ToSingleton();
}
}  // namespace detail

// Binds each signal as one shared instance, so that whoever dispatches it and whoever listens meet.
template <typename... TSignals>
void BindSignals(Injector& injector, SignalScope scope = SignalScope::Context)
{
    (detail::BindSignal<TSignals>(injector, scope), ...);
}

// As BindSignals, but a signal that is bound already keeps its binding: the scan of a command's declaration
// binds the signal the command listens to, and binding it again would replace that instance.
template <typename... TSignals>
void BindUnbound(Injector& injector, SignalScope scope = SignalScope::Context)
{
    ((injector.HasBinding<TSignals>() ? void() : detail::BindSignal<TSignals>(injector, scope)), ...);
}

}  // namespace vexa::platform
