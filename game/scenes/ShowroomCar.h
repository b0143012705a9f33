#pragma once
// The showroom copy of a roster car, one for both garages: the parts of its template that show
// (meshes and tyre smoke, the hidden options hidden) without its physics, driving, sound or
// labels, standing with its tyres on a surface.
namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace game {

// A showroom copy of roster car `index` under `parent`, its tyres on the parent's plane at
// `surface` (the platter's or platform's top, in the parent's units). The tyre smoke is still
// until something starts it.
eng::GameObject* ShowroomCar(eng::Scene& scene, int index, eng::Transform* parent, float surface);

// How far above a showroom car's origin its tyres touch the ground (the rim poses hang the wheels
// above the origin): a shadow under the car lies this far up, not down.
float ShowroomTyreLift(int index);

}  // namespace game
