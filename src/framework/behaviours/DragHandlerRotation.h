#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/EventHandlers.h"

namespace vexa::game
{

// Turns a view about a car with drags on the image that shows it: horizontal drags turn it about the up
// axis, vertical ones tilt it, never further than max_angle from level. From `delay` seconds after the
// last drag it drifts on its own at `speed` degrees a second.
class DragHandlerRotation : public vexa::platform::Component, public vexa::platform::IDragHandler
{
public:
    // What ResetCamera turns to: about 148.15 degrees about the up axis, tilted about 2.98 degrees.
    static constexpr vexa::platform::Quaternion ResetHorizontal{0.0f, -0.9616116f, 0.0f, -0.274415f};
    static constexpr vexa::platform::Quaternion ResetVertical{0.02604639f, 0.0f, 0.0f, 0.9996608f};

    float max_angle = 12.0f;
    float delay = 1.0f;
    float speed = -3.0f;
    float h_sensitivity = 15.0f;
    float v_sensitivity = 7.0f;
    vexa::platform::Quaternion horizontal = vexa::platform::Quaternion::Identity();
    vexa::platform::Quaternion vertical = vexa::platform::Quaternion::Identity();
    // When the last drag came, in seconds since this handler's scene was loaded.
    float time = 0.0f;

    // `delta` in pixels since the previous drag event.
    void OnDrag(vexa::platform::PointerEventData& eventData) override;
    void ResetCamera();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float SinceLoaded() const;

    float _loadedAt = 0.0f;
};

}  // namespace vexa::game
