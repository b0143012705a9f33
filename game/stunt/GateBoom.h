#pragma once
// Keeps a gate's boom rigid through its swing when the gate is stretched across a wider road. The
// boom turns with its hinge's z angle; under a gate scaled wider than it is tall, a child turning
// in that plane would be sheared, its far end running on an ellipse and the boom shrinking as it
// lifts. On such a gate the boom leaves the hinge when it first runs, for the gate's own parent,
// and follows the hinge's angle there every late update at the length it had across the opening.
// On an evenly scaled gate it stays the hinge's child and does nothing.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeState.h"

namespace game {

class GateBoom : public eng::Component {
public:
    void OnStart() override;
    void OnLateUpdate() override;

    static void Describe(eng::ClassInfo<GateBoom>&) {}

private:
    struct Follow {
        eng::Ref<eng::GameObject> hinge, gate;
        float length = 0;  // world metres, hinge to far end
        bool active = false;
    };
    eng::RuntimeState<Follow> follow_;
};

}  // namespace game
