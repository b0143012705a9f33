#pragma once
// Dust that starts when the player's car arrives: a collider whose object is tagged "Player"
// entering the trigger volume shows `parti` (if set); it is never hidden here again.
#include "engine/scene/Component.h"

namespace game {

class activeDustPati : public eng::Component {
public:
    eng::Ref<eng::GameObject> parti;

    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<activeDustPati>& c);
};

}  // namespace game
