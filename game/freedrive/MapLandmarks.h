#pragma once
// MapLandmarks: the free-drive map's showpieces (the big jump, the loop and the half-pipe) as
// boxes in world metres, each with the short text the HUD shows when the car drives into it. A
// landmark is announced once per pass: the car must leave its box before it is announced again.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/systems/platform/Translator.h"

namespace game {

struct FreeDriveMap;

struct Landmark {
    std::string text;  // "BIG JUMP!", "LOOP!", "HALF-PIPE!"
    eng::Vec3 min{0};
    eng::Vec3 max{0};
    bool Contains(const eng::Vec3& p) const;
};

class MapLandmarks {
public:
    static inline const std::string kBigJump = eng::TrMark("BIG JUMP!");
    static inline const std::string kLoop = eng::TrMark("LOOP!");
    static inline const std::string kHalfPipe = eng::TrMark("HALF-PIPE!");

    // The map's loops and half-pipes by template, and its big jump: the ramp with the longest
    // gap to a landing ramp straight ahead of it. The big jump's box is the gap, so only a car
    // in flight between the two ramps is in it.
    static std::vector<Landmark> FromMap(const FreeDriveMap& map);

    MapLandmarks() = default;
    explicit MapLandmarks(std::vector<Landmark> marks);

    // The text of a landmark the car has just entered, or empty.
    std::string Step(const eng::Vec3& carPosition);
    // A respawn or an origin shift moves the car without driving: the next step starts afresh.
    void Reset();
    const std::vector<Landmark>& Marks() const { return marks_; }

private:
    std::vector<Landmark> marks_;
    std::vector<bool> inside_;
};

}  // namespace game
