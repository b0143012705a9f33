#pragma once
// The game clock of one engine: scaled and unscaled frame time, time since start, real time, the
// time scale and the fixed physics step. Headless runs feed it a fixed frame time, so runs repeat.
namespace eng {

class Clock {
public:
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 0.02f;

    // Starts a frame that lasted `unscaledSeconds`; `realSeconds` is the wall-clock time that
    // passed (the same as unscaledSeconds under the virtual clock).
    void BeginFrame(float unscaledSeconds, double realSeconds);

    float DeltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealTime() const { return realTime_; }
    double FixedTime() const { return fixedTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long long FrameCount() const { return frameCount_; }

    // Physics steps due this frame; each call to NextPhysicsStep consumes one.
    bool NextPhysicsStep();
    void EndPhysicsSteps() { inPhysicsStep_ = false; }
    bool InPhysicsStep() const { return inPhysicsStep_; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, realTime_ = 0, fixedTime_ = 0;
    double physicsAccumulator_ = 0;
    long long frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace eng
