#pragma once

namespace vexa::platform
{

// Clock values of the current frame.
struct TimeState
{
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double timeScale = 1.0;
    long long frameCount = 0;
    int targetFrameRate = 60;
};

// The engine's static time access, reading the current engine.
class EngineTime
{
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();
    static float UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace vexa::platform
