#pragma once

#include "home/shell/ViewController.h"
#include "platform/ioc/Mediator.h"

namespace vexa::game::home::shell
{

// Fades the Home main view out while an overlay that hides it is up, and in again afterwards.
class ViewControllerMediator : public vexa::platform::Mediator<ViewController>
{
public:
    static constexpr float FadeSeconds = 0.2f;

    void OnSetHomeViewVisibility(bool show);
};

}  // namespace vexa::game::home::shell
