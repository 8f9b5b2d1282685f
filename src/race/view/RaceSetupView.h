#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace vexa::game::race::view
{

// A track's own setting for the race camera, on the track's object tagged "FlyByCam": the background
// colour the main camera takes when the race camera starts.
class RaceSetupView : public vexa::platform::Component
{
public:
    RaceSetupView() = default;
    explicit RaceSetupView(vexa::platform::Color cameraBackgroundColor)
        : _cameraBackgroundColor(cameraBackgroundColor)
    {
    }

    const vexa::platform::Color& CameraBackgroundColor() const { return _cameraBackgroundColor; }

private:
    vexa::platform::Color _cameraBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace vexa::game::race::view
