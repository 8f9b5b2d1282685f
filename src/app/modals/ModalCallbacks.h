#pragma once

#include "framework/views/ModalManagers.h"

#include <functional>

namespace vexa::game::modals
{

// A close callback that also hears when its modal is never shown (its scene cannot be loaded or has no
// content): then OnNotShown runs in place of OnClosed. Handed to a manager as its ModalCloseCallback; a
// plain callback runs with no value on that road, as for any modal closed without a result.
struct ModalCallbacks
{
    ModalCloseCallback OnClosed;
    std::function<void()> OnNotShown;

    void operator()(const ModalResult& returnValue) const
    {
        if (OnClosed) OnClosed(returnValue);
    }

    // What a manager runs for a modal that never showed.
    static void RunNotShown(const ModalCloseCallback& callback)
    {
        if (const auto* callbacks = callback.target<ModalCallbacks>();
            callbacks != nullptr && callbacks->OnNotShown)
        {
            // A copy runs: the callback may end whatever holds the record.
            const std::function<void()> notShown = callbacks->OnNotShown;
            notShown();
            return;
        }
        if (callback) callback(ModalResult{});
    }
};

}  // namespace vexa::game::modals
