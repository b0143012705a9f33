#pragma once
// A mountain side: crashing into it loses the car (the failure flow ignores it outside play).
#include "engine/scene/Component.h"

namespace game {

class MountainBoundry : public eng::Component {
public:
    static inline eng::Ref<MountainBoundry> instance;

    void OnStart() override { instance = this; }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
