#pragma once
// A zone that stops computer cars for good (past the finish): the car may no longer drive, its
// engine goes off, and two seconds later its body is pinned where it came to rest.
#include "engine/scene/Component.h"

namespace game {

class AiDeactivator : public eng::Component {
public:
    static constexpr float kPinAfterSeconds = 2.0f;

    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::Sequence Pin(eng::Ref<eng::GameObject> car);
};

}  // namespace game
