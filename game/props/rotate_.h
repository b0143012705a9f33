#pragma once
// A prop that spins, bobs or lifts, by `obj_status`:
//  - rotate: turns by (`x`, `y`, `z`) degrees per second about its local axes;
//  - move: its height is `center_val` + PingPong(game clock × `speed`, `ping_pong_val`);
//  - move_once: once `move_once_` is set, its height eases toward `y` (a fraction Δt × `speed` of
//    the remaining distance each frame). `move_once_` is cleared when it first runs and set by
//    the prop's own trigger volume when the player's car enters it (or by an animation event or a
//    level's field, through StartMoveOnce), so a lift rises as the car arrives.
// With `heightsFromPlacement` (the templates set it) `center_val` and `y` count from the height the
// prop stands at when it first runs, so a level places a bobbing or lifting prop anywhere.
#include "engine/scene/Component.h"

namespace game {

class rotate_ : public eng::Component {
public:
    enum class status { rotate = 0, move = 1, move_once = 2 };

    status obj_status = status::rotate;
    float x = 0, y = 0, z = 0;
    float speed = 1.2f;
    float ping_pong_val = 1;
    float center_val = 0;
    bool move_once_ = false;
    float delta_val = 0;
    bool heightsFromPlacement = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // Sets the go flag of move_once (animation events, scripts).
    void StartMoveOnce() { move_once_ = true; }

    static void Describe(eng::ClassInfo<rotate_>& c);
};

}  // namespace game
