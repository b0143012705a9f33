/*
 * Answers from the current engine's clock, looked up anew on each call; with no engine current
 * these calls stop with a message, except FixedDeltaTime, which reads a constant.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Engine.h"

namespace eng {

static Clock& C() { return Engine::Current().GetClock(); }

float Time::DeltaTime() { return C().DeltaTime(); }
float Time::UnscaledDeltaTime() { return C().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return Clock::kFixedDeltaTime; }
double Time::Now() { return C().Time(); }
double Time::UnscaledTime() { return C().UnscaledTime(); }
double Time::RealTime() { return C().RealTime(); }
float Time::TimeScale() { return C().TimeScale(); }
void Time::SetTimeScale(float s) { C().SetTimeScale(s); }
long long Time::FrameCount() { return C().FrameCount(); }

}  // namespace eng
