/*
 * Gives static access to the time values held by the current Engine's TimeState. Nothing is cached
 * here, so each call reads or writes that shared state directly. Most getters narrow double to
 * float; the real time since startup stays double.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace vexa::platform
{
namespace
{
TimeState& State() { return Engine::Current().GetTimeState(); }
}  // namespace

float Time::DeltaTime() { return static_cast<float>(State().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::TimeSinceStart() { return static_cast<float>(State().time); }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
float Time::TimeScale() { return static_cast<float>(State().timeScale); }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
long long Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond)
{
    // Zero and negative rates are stored as 60.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

}  // namespace vexa::platform
