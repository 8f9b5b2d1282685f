#pragma once

#include "platform/ioc/Mediator.h"
#include "platform/ioc/View.h"

#include <vector>

namespace vexa::game::testing
{

// Stands where the loading overlay will stand in scene 0: mediated by the Main context, it hears every
// loading-bar value from the launch on.
class ProgressProbeView : public vexa::platform::View
{
public:
    static inline std::vector<float> Values;
    static inline std::vector<bool> OverlayShown;
};

class ProgressProbeMediator : public vexa::platform::Mediator<ProgressProbeView>
{
public:
    void OnProgress(float value) { ProgressProbeView::Values.push_back(value); }
    void OnShowLoadingOverlay(bool show) { ProgressProbeView::OverlayShown.push_back(show); }
};

}  // namespace vexa::game::testing
