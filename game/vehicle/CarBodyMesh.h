#pragma once
// The roster cars' procedural parts. The body is a loft of rounded cross-sections from tail to
// nose under a side profile (boot, roof line, bonnet, nose), with the roof panel on top; its
// texture coordinates run u around the section (0.5 = the top centre line) and v along the car
// (0 tail, 1 nose), which is how the body skins are drawn. Wheels turn about x.
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Mesh.h"

namespace game {

struct CarShape {
    float length, width;   // the body's
    float height;          // of the lower body, floor to beltline
    float floor;           // ground clearance of the body's underside
    float cabinLength, cabinHeight, cabinOffset;  // the glass house on the beltline, along z
    float wheelRadius;
    float axle;            // distance of each axle from the middle
    float track;           // distance of each wheel's middle from the centre line
};

// One sub-mesh: the painted shell with its roof.
std::shared_ptr<eng::Mesh> CarBodyMesh(const CarShape& s);
// Windscreen, side and rear windows.
std::shared_ptr<eng::Mesh> CarGlassMesh(const CarShape& s);
// Bumpers, sills, grille and mirrors, in one dark trim mesh.
std::shared_ptr<eng::Mesh> CarTrimMesh(const CarShape& s);
// Both headlights (front: true) or both tail lights.
std::shared_ptr<eng::Mesh> CarLightsMesh(const CarShape& s, bool front);
std::shared_ptr<eng::Mesh> TyreMesh(float radius, float width);
// Rim set 0-3: five spokes, ten thin spokes, a turbine disc, three wide spokes; the face at +x.
std::shared_ptr<eng::Mesh> RimMesh(int set, float radius);
// Spoiler option 1-3: a lip on the boot, a low wing, a tall wing with end plates (0: none).
std::shared_ptr<eng::Mesh> SpoilerMesh(int option, float width);

}  // namespace game
