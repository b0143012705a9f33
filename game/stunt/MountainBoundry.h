#pragma once
// A mountain side: crashing into it loses the car (the failure flow ignores it outside play).
#include "engine/scene/Published.h"
#include "engine/scene/Component.h"

namespace game {

class MountainBoundry : public eng::Component {
public:
    static inline eng::Ref<MountainBoundry> instance;

    void OnStart() override { instance = this; }
    void OnDestroy() override {
        eng::Unpublish(instance, this);
    }
    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
