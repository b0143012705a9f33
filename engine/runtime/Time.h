#pragma once
// The running engine's clock, for game code: Time::DeltaTime(), Time::SetTimeScale(0), ...
namespace eng {

class Time {
public:
    static float DeltaTime();          // scaled; the fixed step inside physics-step hooks
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();     // 0.02
    static double Now();               // scaled time since start
    static double UnscaledTime();
    static double RealTime();          // real time since start (virtual under the headless clock)
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
};

}  // namespace eng
