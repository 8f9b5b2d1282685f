#pragma once

#include "app/modals/ActivityIndicatorOverlay.h"
#include "platform/ioc/Mediator.h"

namespace vexa::game::modals
{

// Starts and stops the spinner on ShowActivityIndicatorSignal.
class ActivityIndicatorMediator : public vexa::platform::Mediator<ActivityIndicatorOverlay>
{
public:
    void OnShowActivityIndicator(bool show);
};

}  // namespace vexa::game::modals
