#pragma once
// The fade overlay shown at an intro's hand-over: it hides itself 2 s after each showing.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class DisableFadeCamera : public eng::Component {
public:
    static constexpr float kShownFor = 2.0f;  // seconds

    void OnEnable() override { Invoke("DisableFadeObject", kShownFor); }
    void DisableFadeObject() { gameObject().SetActive(false); }

    static void Describe(eng::ClassInfo<DisableFadeCamera>& c) {
        c.Method("DisableFadeObject", &DisableFadeCamera::DisableFadeObject);
    }
};

}  // namespace game
