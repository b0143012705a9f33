/*
 * Registers the delay and the method that OnStart schedules by name.
 */
#include "game/menu/startAnimation_delay.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void startAnimation_delay::Describe(eng::ClassInfo<startAnimation_delay>& c) {
    c.Field("DelayTime", &startAnimation_delay::DelayTime);
    // The string must match the one passed to Invoke.
    c.Method("startAni", &startAnimation_delay::startAni);
}

}  // namespace game
