/*
 * Pairs each template name with the function that makes it; nothing is made until a caller looks
 * up a name and runs its function.
 */
#include "game/scenes/PropTemplates.h"

namespace game {

const std::map<std::string, TemplateMaker>& PropTemplateMakers() {
    // Filled once, at the first call, so the returned reference stays good for later lookups. The
    // map is const: use find or at, since operator[] won't compile. Keys must match the level
    // files' spelling exactly, capitals included, and a repeated key would leave just one entry.
    static const std::map<std::string, TemplateMaker> m = {
        {"Cannon", MakeCannon},
        {"BlastBody", MakeBlastBody},
        {"StartLight", MakeStartLight},
        {"Pendulum", MakePendulum},
        {"SlidingPlatform", MakeSlidingPlatform},
        {"SwingingBarrier", MakeSwingingBarrier},
        {"SpinningHammer", MakeSpinningHammer},
        {"Turntable", MakeTurntable},
        {"SpinningBlock", MakeSpinningBlock},
        {"BobbingPlatform", MakeBobbingPlatform},
        {"OrbitingBall", MakeOrbitingBall},
        {"SlideInBridge", MakeSlideInBridge},
        {"CollapsingPatch", MakeCollapsingPatch},
        {"RotationZone", MakeRotationZone},
        {"StartPose", MakeStartPose},
        {"CarLift", MakeCarLift},
        {"CarrierStartLight", MakeCarrierStartLight},
        {"CrackMark", MakeCrackMark},
        {"HiddenArrows", MakeHiddenArrows},
        {"GhostArch", MakeGhostArch},
        {"DustZone", MakeDustZone},
        {"DelayedSign", MakeDelayedSign},
        {"Sparkles", MakeSparkles},
        {"SmokePuff", MakeSmokePuff},
        {"FacingSign", MakeFacingSign},
        {"DayNight", MakeDayNight},
        {"CrateHeap", MakeCrateHeap},
    };
    return m;
}

}  // namespace game
