#pragma once
// Effects kept only on devices with enough memory: each time this is enabled, `particles` is
// shown when the device reports at least 1100 MB and hidden otherwise.
#include "engine/scene/Component.h"

namespace game {

class EnableDisableParticles : public eng::Component {
public:
    static constexpr int kMinMemoryMb = 1100;
    eng::Ref<eng::GameObject> particles;

    void OnEnable() override;
};

}  // namespace game
