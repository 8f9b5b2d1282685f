#pragma once

#include "platform/ioc/ContextView.h"

namespace vexa::game::home::shell
{

// The root component of the Home scene: starts the Home context.
class HomeBootstrap : public vexa::platform::ContextView
{
protected:
    void Start() override;
};

}  // namespace vexa::game::home::shell
