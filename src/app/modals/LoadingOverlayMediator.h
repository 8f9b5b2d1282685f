#pragma once

#include "app/modals/LoadingOverlay.h"
#include "platform/ioc/Mediator.h"

namespace vexa::game::modals
{

// Shows and hides the loading overlay and passes the loading progress on to it.
class LoadingOverlayMediator : public vexa::platform::Mediator<LoadingOverlay>
{
public:
    static constexpr float FadeSeconds = 0.2f;

    void OnShow(bool show);
    void OnSceneLoadingProgressed(float progress);
};

}  // namespace vexa::game::modals
