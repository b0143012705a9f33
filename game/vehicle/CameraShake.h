#pragma once
#include <algorithm>
// Shakes the chase camera's camera by a small random offset that follows the car's speed (the
// cars write ShakeAmount), plus a short kick that a hard landing gives (Kick), which dies away
// within about half a second. Off when isShake is false.
#include "engine/scene/Published.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class CameraShake : public eng::Component {
public:
    bool isShake = true;
    eng::Vec3 _originalPos{0};
    float ShakeAmount = 0;
    float y = 0, x = 0;
    float landingKick = 0;  // extra shake from the last hard landing, dying away

    // A hard landing: shake at least this much for a moment.
    void Kick(float amount) { landingKick = std::max(landingKick, amount); }
    static inline eng::Ref<CameraShake> instance;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override {
        eng::Unpublish(instance, this);
    }

    static void Describe(eng::ClassInfo<CameraShake>& c);

private:
    eng::Sequence Shake();
};

}  // namespace game
