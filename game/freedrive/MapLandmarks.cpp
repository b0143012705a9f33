/*
 * Turns the placed objects of a map into boxes with a text, then follows a car through them.
 * FromMap builds the boxes; Step compares each box with a flag kept from the step before, so a
 * text comes out on entry and not while the car stays inside. The flags run parallel to the boxes,
 * one per index.
 */
#include "game/freedrive/MapLandmarks.h"

#include <cmath>

#include "game/freedrive/FreeDriveMap.h"

namespace game {

namespace {
constexpr float kLateral = 3;  // metres a landing ramp may sit to the side of the ramp's line

Landmark Box(const std::string& text, const eng::Vec3& a, const eng::Vec3& b) {
    Landmark m;
    m.text = text;
    m.min = glm::min(a, b);
    m.max = glm::max(a, b);
    return m;
}

// Unit heading along the ground: yaw 0 gives +z, yaw 90 gives +x.
eng::Vec3 Forward(const LevelPlacement& p) {
    const float yaw = glm::radians(p.rotation.y);
    return {std::sin(yaw), 0, std::cos(yaw)};
}
}  // namespace

bool Landmark::Contains(const eng::Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

std::vector<Landmark> MapLandmarks::FromMap(const FreeDriveMap& map) {
    std::vector<Landmark> out;
    float bestGap = 0;
    Landmark jump;
    for (const LevelPlacement& p : map.objects) {
        const eng::Vec3& o = p.position;
        if (p.templateName == "Loop") {
            // Enters at the origin heading north, 12 m radius, leaves 10 m to the east.
            out.push_back(Box(kLoop, o + eng::Vec3(-6, -2, -2), o + eng::Vec3(16, 28, 28)));
        } else if (p.templateName == "HalfPipe") {
            // 24 m across, 40 m long, walls up to 6 m.
            out.push_back(Box(kHalfPipe, o + eng::Vec3(-12, -2, -20), o + eng::Vec3(12, 10, 20)));
        } else if (p.templateName == "Ramp") {
            const eng::Vec3 f = Forward(p);
            for (const LevelPlacement& l : map.objects) {
                if (l.templateName != "LandingRamp") continue;
                const eng::Vec3 d = l.position - o;
                const float ahead = glm::dot(d, f);
                // Since f has length 1, this is the distance from the ramp's line: heading north
                // with d = (2, 0, 40), ahead is 40 and side is 2, within kLateral.
                const float side = std::fabs(d.x * f.z - d.z * f.x);
                // bestGap is shared by all ramps, so one jump survives for the whole map. Starting
                // at 0, it also rejects landings behind the ramp.
                if (ahead <= bestGap || side > kLateral) continue;
                bestGap = ahead;
                // Offsets of 8 m to opposite sides give the box its width: heading north from (0,
                // 0, 0) to a landing at (0, 0, 40), the corners are (8, -30, 0) and (-8, 60, 40).
                const eng::Vec3 across = eng::Vec3(f.z, 0, -f.x) * 8.0f;
                jump = Box(kBigJump, o + across + eng::Vec3(0, -30, 0), l.position - across + eng::Vec3(0, 60, 0));
            }
        }
    }
    if (bestGap > 0) out.push_back(jump);
    return out;
}

MapLandmarks::MapLandmarks(std::vector<Landmark> marks) : marks_(std::move(marks)), inside_(marks_.size(), false) {}

std::string MapLandmarks::Step(const eng::Vec3& carPosition) {
    std::string said;
    for (size_t i = 0; i < marks_.size(); ++i) {
        const bool in = marks_[i].Contains(carPosition);
        // The loop runs on after a text is found, to keep every flag current; a second box entered
        // in the same step counts as entered without being announced.
        if (in && !inside_[i] && said.empty()) said = marks_[i].text;
        inside_[i] = in;
    }
    return said;
}

void MapLandmarks::Reset() { inside_.assign(marks_.size(), false); }

}  // namespace game
