#pragma once
// The editor's free camera over the sea: it looks at a point of interest from a heading, a pitch
// and a distance. Orbit with Q/E (or the right mouse button dragged), tilt with R/F, pan with
// W/A/S/D, the middle mouse button dragged or a pad's stick, zoom with the wheel or Z/X.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class EditorCamera : public eng::Component {
public:
    eng::Vec3 focus{0, 36, 40};  // world point looked at
    float heading = 200;          // degrees about the vertical; 180 looks along +z from behind
    float pitch = 35;             // degrees down toward the focus
    float distance = 140;         // metres from the focus
    float panSpeed = 60;          // metres a second at distance 100
    float orbitSpeed = 90;        // degrees a second

    void OnLateUpdate() override;
    // Places the camera for the current focus, heading, pitch and distance.
    void Apply();

    static void Describe(eng::ClassInfo<EditorCamera>& c);
};

}  // namespace game
