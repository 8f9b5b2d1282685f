#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewPartFields.h"
#include "platform/core/Component.h"
#include "platform/ioc/TypeName.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa::game
{

// A view whose parts its scene builder hands over: `TParts` is a plain struct of ViewPart fields, and the
// builder adds the view with them, each field named:
//     root.AddComponent<MatchmakingOverlay>(MatchmakingOverlayParts{.BtnCancel = cancel, .BtnPve = pve});
// A field left out does not compile. A copy (an instance of a template) finds its parts in its own objects.
// `TBase` is the view base the view would derive from otherwise (GameView, LocalizedGameView, a dialog's).
template <typename TBase, typename TParts>
class ViewWithParts : public TBase
{
    static_assert(std::is_base_of_v<vexa::platform::Component, TBase>, "a view is a component");

public:
    // A view made in code without its builder (for a rule that needs no parts) has none.
    ViewWithParts() = default;
    explicit ViewWithParts(TParts parts)
        : _parts(std::move(parts))
    {
    }
    // A view that adds parts to a base with parts of its own hands the base its parts:
    //     WinnerRaceResultOverlay(RaceResultOverlayParts parts, WinnerRaceResultOverlayParts reward)
    //         : ViewWithParts(std::move(reward), std::move(parts)) {}
    template <typename... TBaseArguments>
    requires(sizeof...(TBaseArguments) > 0) ViewWithParts(TParts parts, TBaseArguments&&... baseArguments)
        : TBase(std::forward<TBaseArguments>(baseArguments)...)
        , _parts(std::move(parts))
    {
    }
    ViewWithParts(const ViewWithParts& other)
        : TBase(other)
        , _parts(other._parts)
    {
        if (!_parts) return;
        detail::ForEachViewPart(*_parts, [&other](auto& part) { part.Unresolve(other.GetGameObject()); });
        _copied = true;
    }

    bool HasParts() const { return _parts.has_value(); }

    // The parts the builder handed over. A view that has none throws, naming its parts and its object.
    const TParts& Parts() const
    {
        if (!_parts)
            throw std::logic_error(std::string(vexa::platform::TypeName<TParts>()) + " of '" +
                                   this->GetGameObject().Name() + "': its builder handed over none");
        if (_copied)
        {
            _copied = false;
            bool found = true;
            detail::ForEachViewPart(*_parts, [this, &found](auto& part) {
                found = part.Resolve(this->GetGameObject()) && found;
            });
            if (!found)
                throw std::logic_error(std::string(vexa::platform::TypeName<TParts>()) + " of '" +
                                       this->GetGameObject().Name() + "': a part is missing from the copy");
        }
        return *_parts;
    }

protected:
    // `listener` hears an event of one of the view's parts (a button's click) while the view lives. A copy
    // of the view wires its own parts again: it starts with none.
    template <typename... TArgs, typename TListener>
    void Wire(vexa::platform::UiEvent<TArgs...>& event, TListener&& listener)
    {
        _wired.Connections.push_back(event.Connect(std::forward<TListener>(listener)));
    }

private:
    struct Wired
    {
        Wired() = default;
        Wired(const Wired&) {}
        Wired& operator=(const Wired&) = delete;
        std::vector<vexa::platform::UiConnection> Connections;
    };

    // Resolved at the first read: while a template is copied its children do not exist yet.
    mutable std::optional<TParts> _parts;
    mutable bool _copied = false;
    Wired _wired;
};

}  // namespace vexa::game
