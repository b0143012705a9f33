#pragma once
// Procedural meshes. Sizes in metres; every mesh is centred on its origin unless noted.
#include <memory>
#include <vector>

#include "engine/base/Mesh.h"

namespace eng {

// A road piece: a slab with a driving surface on top (sub-mesh 0) and rails with the slab's
// sides and underside (sub-mesh 1), so road and rails take contrasting materials.
struct RoadShape {
    float length = 20;        // along the centre line
    float width = 8;
    float turnDegrees = 0;    // heading change over the piece; positive turns right (toward +x)
    float climb = 0;          // height gained over the piece
    float bankDegrees = 0;    // roll reached at the end; positive lifts the left edge
    float thickness = 0.5f;
    float railHeight = 0.8f;  // 0: no rails
    float railWidth = 0.3f;
    int segments = 16;
    float uvMetres = 8;       // the road texture repeats every uvMetres along the road
};

// A vertical loop of the given radius; the road drifts sideways by `sideShift` over one turn
// so the exit clears the entry.
struct LoopShape {
    float radius = 12;
    float width = 8;
    float sideShift = 10;
    float thickness = 0.4f;
    float railHeight = 0.6f;
    float railWidth = 0.3f;
    int segments = 64;
    float uvMetres = 8;
};

// One cross-section frame of a path: centre, the road's right and up directions, distance.
struct PathFrame {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    float distance = 0;
};

class MeshFactory {
public:
    static std::shared_ptr<Mesh> Box(const Vec3& size = Vec3(1));
    // A ramp: base at y = 0, centred on x and z, rising from -z (height 0) to +z (full height).
    static std::shared_ptr<Mesh> Wedge(const Vec3& size = Vec3(1));
    static std::shared_ptr<Mesh> Ramp(const Vec3& size) { return Wedge(size); }
    // Axis along y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
    // Flat, facing up, in the x-z plane.
    static std::shared_ptr<Mesh> Plane(const Vec2& size = Vec2(10), int cells = 1, float uvTile = 1);
    // The sea's surface, whose waves the water material moves in the vertex shader: a disc of
    // diameter `size` in rings round its centre, `segments` cells round each ring, the cells
    // growing with the distance from the centre (about `nearCell` metres across near it, a tenth
    // of the distance further out) so that seen from the centre they stay about the same size
    // on screen. It follows the view (`Mesh::followsView`): the renderer centres it under each
    // camera, so the sea reaches the horizon wherever the camera goes.
    static std::shared_ptr<Mesh> WaterPlane(float size = 3000, int segments = 64, float nearCell = 8);
    // Starts at the origin heading +z; the end frame comes back through `end` when given.
    static std::shared_ptr<Mesh> CurvedRoad(const RoadShape& shape, PathFrame* end = nullptr);
    static std::shared_ptr<Mesh> Loop(const LoopShape& shape, PathFrame* end = nullptr);
    // Road slab with rails along any list of frames (at least two).
    static std::shared_ptr<Mesh> Extrude(const std::vector<PathFrame>& frames, float width,
                                         float thickness, float railHeight, float railWidth,
                                         float uvMetres);
    // A flat band facing up round a rectangle of half sizes `half` (x, z) in the x-z plane,
    // `width` wide, its outer corners rounded: foam round a pillar standing in water. uv.x runs
    // from 0 on the rectangle to 1 on the outer edge.
    static std::shared_ptr<Mesh> Band(const Vec2& half, float width, int cornerSegments = 4);
    // A speed line along z: two crossed strips `width` wide (one flat, one upright, so it reads
    // from any side), its head at z = length / 2. Vertex alpha is 0 at both tips and 1 near the
    // head, so it fades out along its tail.
    static std::shared_ptr<Mesh> Streak(float length, float width);
    // A ring (torus) around the z axis: checkpoint gates.
    static std::shared_ptr<Mesh> Ring(float radius, float tube, int segments = 32, int sides = 10);
};

}  // namespace eng
