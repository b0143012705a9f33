#pragma once
// Merges the meshes of a group of static props into one when the level starts, so the group
// draws as a single object: every shown mesh renderer of its hierarchy (its own included) is
// merged into a new mesh on its own renderer, one sub-mesh per material, placed in its own space
// so the group draws exactly where its parts stood; the parts' objects are hidden (their colliders
// with them) and, with `enableCollider`, the merged mesh becomes its collider.
#include "engine/scene/Component.h"

namespace game {

class mesh_combiner : public eng::Component {
public:
    bool enableCollider = false;

    void OnStart() override;
    // The merging, for builders and benchmarks: returns how many meshes were merged.
    int Combine();

    static void Describe(eng::ClassInfo<mesh_combiner>& c);
};

}  // namespace game
