#include "game/scenes/editor/SampleCourse.h"

namespace game {

EditorCourse SampleCourse() {
    EditorCourse c;
    c.title = "Sample Run";
    using K = PieceKind;
    for (K k : {K::Straight, K::Coins, K::Curve, K::Straight, K::Ramp, K::Landing, K::Checkpoint, K::Straight}) c.Add(k);
    // A cannon beside the road, its barrel pointing away from it.
    c.Add(K::Cannon);
    c.MoveSelected({16, 0, 0});
    c.RotateSelected(90);
    // The bend back, so the course runs on along its first heading.
    c.Add(K::Curve);
    c.ResizeSelected([] {
        EditorPiece p = EditorPiece::Default(K::Curve);
        p.turn = -45;
        return p;
    }());
    for (K k : {K::Coins, K::Loop, K::Straight, K::Ramp, K::Landing, K::Checkpoint}) c.Add(k);
    // A turntable off the side of the road.
    c.Add(K::Rotator);
    c.MoveSelected({-20, 0, 0});
    for (K k : {K::Straight, K::Straight, K::Finish}) c.Add(k);
    return c;
}

}  // namespace game
