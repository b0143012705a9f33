#include "game/scenes/PropTemplates.h"

namespace game {

const std::map<std::string, TemplateMaker>& PropTemplateMakers() {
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
    };
    return m;
}

}  // namespace game
