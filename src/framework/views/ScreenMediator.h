#pragma once

#include "platform/ioc/Mediator.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa::game
{

// Base of the mediators of screens, overlays, dialogs and list rows. What a mediator listens to in code (its
// view's events, signals it holds) goes through Listen, and every such listener is released when the
// mediator is removed: nothing is kept by id or removed by hand. Signals listened to for the mediator's whole
// life are declared instead (`declare.Listens`). Subclasses that override OnRemove call this step.
template <typename TView>
class ScreenMediator : public vexa::platform::Mediator<TView>
{
public:
    void OnRemove() override
    {
        StopListening();
        vexa::platform::Mediator<TView>::OnRemove();
    }

protected:
    // `listener` (a callable, or a method of this mediator) hears `event` until the mediator is removed.
    template <typename... TArgs, typename TListener>
    void Listen(vexa::platform::UiEvent<TArgs...>& event, TListener&& listener)
    {
        _uiConnections.push_back(event.Connect(Bind(std::forward<TListener>(listener))));
    }
    // `listener` (a callable, or a method of this mediator) hears `signal` until the mediator is removed.
    template <typename... TArgs, typename TListener>
    void Listen(vexa::platform::Signal<TArgs...>& signal, TListener&& listener)
    {
        _signalConnections.push_back(signal.AddListener(Bind(std::forward<TListener>(listener))));
    }

    // Releases every listener added with Listen; the mediator may listen again afterwards.
    // A listener may call it: an event or signal being dispatched keeps what it calls until it returns.
    void StopListening()
    {
        _uiConnections.clear();
        _signalConnections.clear();
    }

private:
    template <typename TListener>
    auto Bind(TListener&& listener)
    {
        if constexpr (std::is_member_function_pointer_v<std::decay_t<TListener>>)
            return [this, listener](auto&&... args) {
                std::invoke(listener, Self(listener), std::forward<decltype(args)>(args)...);
            };
        else
            return std::forward<TListener>(listener);
    }
    // This mediator as the class that declares `method`.
    template <typename TResult, typename TOwner, typename... TParameters>
    TOwner* Self(TResult (TOwner::*)(TParameters...))
    {
        return static_cast<TOwner*>(this);
    }
    template <typename TResult, typename TOwner, typename... TParameters>
    const TOwner* Self(TResult (TOwner::*)(TParameters...) const)
    {
        return static_cast<const TOwner*>(this);
    }

    std::vector<vexa::platform::UiConnection> _uiConnections;
    std::vector<vexa::platform::SignalConnection> _signalConnections;
};

}  // namespace vexa::game
