#pragma once
// One step of the level-start camera: `height` and `distance` are added to where the cutscene
// camera is at the moment of the step, `angle` is the side angle (degrees) it turns to, and
// `Speed` is the easing rate (fraction of the remaining way per second).

namespace game {

struct CamADH {
    float height = 0;
    float angle = 0;
    float distance = 0;
    float Speed = 0;
};

}  // namespace game
