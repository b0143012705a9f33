#pragma once
// The course builder's cursor: a position, height and heading that lays road pieces one after
// another into a level, putting the autopilot's route on the road's centre line as it goes. It
// lays each piece the way the career recipes do (the same templates, poses, route speeds and
// camera zones over big jumps), so an editor course drives like a career course.
#include <string>

#include "game/stunt/LevelFile.h"

namespace game {

class CourseCursor {
public:
    static constexpr float kStartHeight = 30;

    // Starts `out` as a fresh course: the start pad behind the origin and the car on it.
    explicit CourseCursor(LevelFile& out);
    // Starts `out` as a copy of `base` (a level made elsewhere), the cursor at the end of its
    // route, heading the way its last stretch runs.
    CourseCursor(LevelFile& out, const LevelFile& base);

    eng::Vec3 Position() const { return {x_, y_, z_}; }
    float Yaw() const { return yaw_; }
    // A point `d` ahead of the cursor, `side` to its right, `up` above the road.
    eng::Vec3 At(float d, float side = 0, float up = 0) const;

    void Road(float length, float speed);
    void Curve(float degrees, float length, float speed, float climb);
    void Ramp(float length, float height, float speed);
    void Gap(float length, float drop);
    void Landing(float length, float height, float speed);
    void Checkpoint(float d);
    void Coins(int n, float spacing, float side, float d0);
    void Finish();
    // Adds an object at a pose of its own.
    void Add(const std::string& templateName, const eng::Vec3& position, float yaw,
             const eng::Vec3& scale = eng::Vec3(1), const nlohmann::json& fields = nlohmann::json::object());

    // The run-up speed (km/h) that lands a car a third of the way down the landing ramp.
    static int TakeOffSpeed(float kicker, float height, float gap, float drop, float landing, float landingHeight);

private:
    void Advance(float d, float dy = 0);
    void Point(float speed);

    LevelFile& out_;
    float x_ = 0, y_ = kStartHeight, z_ = 0, yaw_ = 0;
    // The jump being laid: its kicker and gap, and the route points driven at take-off speed.
    struct Jump {
        bool open = false;
        float kicker = 0, height = 0, gap = 0, drop = 0;
        std::vector<size_t> points;
    } jump_;
    int jumpsZoned_ = 0;
};

}  // namespace game
