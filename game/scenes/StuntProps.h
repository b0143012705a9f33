#pragma once
// Small props of the course pieces: a spinning coin and a bridge plank that drops shortly after
// the player's car drives onto it.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace eng { class Mesh; }

namespace game {

class Spinner : public eng::Component {
public:
    float degreesPerSecond = 120;
    void OnUpdate() override;
    static void Describe(eng::ClassInfo<Spinner>& c);
};

// The car rides on its wheel rays, so the plank watches for the player's car above it.
class FallingPlank : public eng::Component {
public:
    float delay = 0.6f;
    eng::Vec3 halfSize{5, 2.5f, 2};  // the space above the plank, in its own axes
    void OnPhysicsStep() override;
    void Drop();
    static void Describe(eng::ClassInfo<FallingPlank>& c);
};

// Destroys its object a while after it appears (splashes, bursts).
class SelfDestruct : public eng::Component {
public:
    float after = 2.5f;
    void OnStart() override { eng::Destroy(&gameObject(), after); }
    static void Describe(eng::ClassInfo<SelfDestruct>& c);
};

// Bobs its object up and down (the cheering characters of the finish).
class Cheer : public eng::Component {
public:
    float height = 0.6f, rate = 3.0f;
    void OnStart() override { base_ = transform().LocalPosition(); }
    void OnUpdate() override;
    static void Describe(eng::ClassInfo<Cheer>& c);

private:
    eng::Vec3 base_{0};
};

// The triangles a road-like mesh collides with: its driving surface (sub-mesh 0) and, when
// `rails`, the faces of sub-mesh 1 that stand above the surface (the rails). Slab sides and
// undersides are left out: nothing drives on them, and every triangle costs at level build.
void RoadColliderTriangles(const eng::Mesh& mesh, bool rails, std::vector<eng::Vec3>& vertices,
                           std::vector<uint32_t>& indices);

// A curved road piece: `length` along its centre line from its origin (heading +z), turning by
// `turnDegrees` (positive to the right), rising by `climb` over its length (negative: falling),
// which makes spiral climbs and straight slopes. Its mesh and collider are made when it is
// created, so one template serves every bend.
class RoadCurve : public eng::Component {
public:
    float turnDegrees = 30;
    float length = 30;
    float width = 10;  // road between the rails
    float climb = 0;
    void OnCreate() override;
    static void Describe(eng::ClassInfo<RoadCurve>& c);
};

// Scene wiring of what the level controller spawns at run time: the reset zones of the level get
// the HUD's reset button (made after the controller, so the level already exists when it runs).
class LevelWiring : public eng::Component {
public:
    eng::Ref<eng::GameObject> resetButton;
    void OnCreate() override;
};

}  // namespace game
