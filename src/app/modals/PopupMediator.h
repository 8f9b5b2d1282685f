#pragma once

#include "app/modals/ModalMediator.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::modals
{

// Base of every popup mediator: closing goes through the popup manager.
template <typename TView>
class PopupMediator : public ModalMediator<TView>
{
public:
    vexa::platform::Inject<IPopupManager> PopupManager{this};

    void Close() override
    {
        if (PopupManager) PopupManager->Close(ModalResult{});
    }

    void Close(const ModalResult& returnValue)
    {
        if (PopupManager) PopupManager->Close(returnValue);
    }
};

}  // namespace vexa::game::modals
