#pragma once

#include "home/shell/HomeContext.h"
#include "platform/ioc/ContextView.h"

namespace vexa::game::home::shell
{

// The root component of the Home scene: starts the Home context with the bindings of the Home areas above
// the shell, as the assembly gives them.
class HomeBootstrap : public vexa::platform::ContextView
{
public:
    HomeBootstrap() = default;
    explicit HomeBootstrap(HomeContext::AreaBindings areaBindings)
        : _areaBindings(std::move(areaBindings))
    {
    }

protected:
    void Start() override;

private:
    HomeContext::AreaBindings _areaBindings;
};

}  // namespace vexa::game::home::shell
