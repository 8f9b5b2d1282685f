/*
 * Reads and changes the clock of the current engine, so a call without a running engine aborts in
 * Engine::Current. Most values are kept as double and narrowed to float on return.
 */
#include "platform/core/EngineTime.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace vexa::platform
{
namespace
{
TimeState& State() { return Engine::Current().GetTimeState(); }
}  // namespace

float EngineTime::DeltaTime() { return static_cast<float>(State().deltaTime); }
float EngineTime::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float EngineTime::TimeSinceStart() { return static_cast<float>(State().time); }
float EngineTime::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double EngineTime::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
float EngineTime::TimeScale() { return static_cast<float>(State().timeScale); }
// A negative scale becomes 0, which stops scaled time while the unscaled clocks go on.
void EngineTime::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
long long EngineTime::FrameCount() { return State().frameCount; }
int EngineTime::TargetFrameRate() { return State().targetFrameRate; }
void EngineTime::SetTargetFrameRate(int framesPerSecond)
{
    // Zero or a negative rate falls back to 60.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

}  // namespace vexa::platform
