#pragma once
// A collapsible bridge: its planks (children 1 and up; child 0 is the frame) fall when driven on,
// and are put back, held in place, whenever the player arrives at the bridge's trigger volume.
#include <vector>

#include "engine/scene/Component.h"

namespace eng { class Rigidbody; }

namespace game {

class Reset_Bridge : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> _bridgePatches;
    std::vector<eng::Vec3> _bridgePatchPos;
    std::vector<eng::Ref<eng::Rigidbody>> _bridgePatchRigid;
    int child = 0;

    void OnStart() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<Reset_Bridge>& c);
};

}  // namespace game
