#pragma once

#include "platform/ioc/ContextView.h"
#include "race/logic/RaceContext.h"

namespace vexa::game::race::logic
{

// The root component of the race scene: starts the Race context with the presentation's bindings.
class RaceBootstrap : public vexa::platform::ContextView
{
public:
    explicit RaceBootstrap(RaceContext::PresentationBindings presentation = {});

protected:
    void Start() override;

private:
    RaceContext::PresentationBindings _presentation;
};

}  // namespace vexa::game::race::logic
