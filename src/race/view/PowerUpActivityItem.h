#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>

namespace vexa::game::race::view
{

// What an activity entry's template hands over.
struct PowerUpActivityItemParts
{
    ViewPart<vexa::platform::Image> ImgActivityProgress;
    ViewPart<vexa::platform::Image> ImgDelayProgress;
    ViewPart<vexa::platform::Image> ImgPowerUp;
    ViewPart<vexa::platform::Image> ImgActivationGlow;
    ViewPart<vexa::platform::CanvasGroup> PnlMirrored;
    ViewPart<vexa::platform::CanvasGroup> ActivityCanvas;
    ViewPart<vexa::platform::Text> TxtLevel;
};

enum class ActivityStates : std::int32_t
{
    Inactive = 0,
    Delayed = 1,
    Active = 2,
};

// One entry of a car's power-up strip: the icon in the colour of the car that fired it, its level, a mark
// when mirrored, and a ring that empties on the race clock until a delayed strike or over a running
// effect's duration.
class PowerUpActivityItem : public ViewWithParts<UiBehaviour, PowerUpActivityItemParts>
{
public:
    static constexpr float GlowSeconds = 0.5f;
    static constexpr float PunchScale = 1.2f;
    static constexpr float PunchSeconds = 0.5f;

    using ViewWithParts::ViewWithParts;

    void SetIcon(std::optional<vexa::platform::Sprite> powerUpIcon, const vexa::platform::Color& iconColor);
    void SetDelay(float delay);
    void SetDuration(float duration, float offset);
    void SetMirrored(bool mirrored);
    void SetLevel(std::int32_t level, const vexa::platform::Color& color);
    void SetVisibility(float alpha, bool endFillAnimation);

    ActivityStates State() const { return _activityState; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ActivityStates _activityState = ActivityStates::Inactive;
    float _targetTime = 0.0f;
    float _passedTime = 0.0f;
};

}  // namespace vexa::game::race::view
