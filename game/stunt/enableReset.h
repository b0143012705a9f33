#pragma once
// A zone that reveals a reset button the first time the player drives into it.
#include "engine/scene/Component.h"

namespace game {

class enableReset : public eng::Component {
public:
    eng::Ref<eng::GameObject> ResetButton;
    bool isTrigger = false;

    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<enableReset>& c);
};

}  // namespace game
