#pragma once

namespace vexa::platform
{

// Easing curves by name. Each maps the tween's progress 0..1 to a mix factor that starts at 0 and ends at
// 1; Back and Elastic leave 0..1 on the way. Punch and Shake end where they began: they swing out and come
// back to 0, so a tween using them returns to its start value.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Jumps to the target early, then wobbles back to the start with shrinking swings.
    Punch,
    // Swings to both sides of the start with shrinking swings and settles on it.
    Shake,
};

class Easing
{
public:
    Easing() = delete;

    static constexpr float DefaultOvershoot = 1.0f;
    static constexpr float DefaultPeriod = 0.3f;

    // `overshoot` scales how far the Back family overshoots (1 is the classic 10 %); `period` is the length
    // of one Elastic swing in progress units. Progress outside 0..1 is clamped.
    static float Evaluate(Ease ease, float progress, float overshoot = DefaultOvershoot,
                          float period = DefaultPeriod);
    // True for the eases that end at 0 instead of 1.
    static bool ReturnsToStart(Ease ease) { return ease == Ease::Punch || ease == Ease::Shake; }
};

}  // namespace vexa::platform
