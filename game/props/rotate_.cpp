/*
 * Moves a prop in one of three ways, picked each frame from obj_status. OnStart prepares the
 * heights that OnUpdate then uses as world heights, and the trigger matters only to move_once,
 * where it releases the motion. The meaning of y depends on the mode: a turning rate in rotate, a
 * target height in move_once.
 */
#include "game/props/rotate_.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/props/PropTargets.h"

namespace game {

void rotate_::OnStart() {
    move_once_ = false;
    if (heightsFromPlacement && obj_status != status::rotate) {  // in rotate, y is a spin rate
        const float base = transform().Position().y;
        // A prop standing at height 5 with center_val 2 and y 3 ends up with 7 and 8.
        center_val += base;
        y += base;
        heightsFromPlacement = false;  // once, even if the prop is started again
    }
}

void rotate_::OnUpdate() {
    const float dt = eng::Time::DeltaTime();
    delta_val = dt;
    switch (obj_status) {
        case status::rotate:
            transform().Rotate(eng::Vec3(x, y, z) * dt);
            break;
        case status::move: {
            eng::Vec3 p = transform().Position();
            // The height comes straight from the clock, not from the last frame, so errors do not
            // add up: with center_val 7, speed 1.2 and ping_pong_val 1 it is 7.6 at 0.5 s and 7.8
            // at 1 s.
            p.y = center_val + eng::math::PingPong(float(eng::Time::Now()) * speed, ping_pong_val);
            transform().SetPosition(p);
            break;
        }
        case status::move_once: {
            if (!move_once_) break;
            eng::Vec3 p = transform().Position();
            // The fraction is held to 0..1 so a long frame cannot overshoot: at speed 1.2, 0.1 s
            // covers 12% of the gap, and 1 s lands exactly on y.
            p.y += (y - p.y) * std::min(1.0f, std::max(0.0f, dt * speed));
            transform().SetPosition(p);
            break;
        }
    }
}

void rotate_::OnTriggerEnter(eng::Collider& other) {
    if (obj_status == status::move_once && PropTargets::Tagged(other, "Player")) move_once_ = true;
}

void rotate_::Describe(eng::ClassInfo<rotate_>& c) {
    c.Field("obj_status", &rotate_::obj_status).Names({"rotate", "move", "move_once"});
    c.Field("x", &rotate_::x)
        .Field("y", &rotate_::y)
        .Field("z", &rotate_::z)
        .Field("speed", &rotate_::speed)
        .Field("ping_pong_val", &rotate_::ping_pong_val)
        .Field("center_val", &rotate_::center_val)
        .Field("move_once_", &rotate_::move_once_)
        .Field("delta_val", &rotate_::delta_val)
        .Field("heightsFromPlacement", &rotate_::heightsFromPlacement);
    c.Method("StartMoveOnce", &rotate_::StartMoveOnce);
}

}  // namespace game
