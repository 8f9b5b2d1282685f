#pragma once

#include "framework/views/BaseTutorialOverlay.h"
#include "framework/views/ScreenMediator.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"

#include <type_traits>

namespace vexa::game
{

// Base of every tutorial step's mediator, race and home: hands the overlay the analytics its parts are
// logged to, before part 0 shows. Subclasses that override OnRegister call this step first.
template <typename TView>
class TutorialStepMediator : public ScreenMediator<TView>
{
    static_assert(std::is_base_of_v<BaseTutorialOverlay, TView>, "a tutorial step is a BaseTutorialOverlay");

public:
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void OnRegister() override
    {
        if (auto* view = this->View.Get()) view->SetAnalytics(Analytics.Shared());
    }
};

}  // namespace vexa::game
