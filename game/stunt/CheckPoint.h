#pragma once
// A checkpoint's trigger volume: the first time the player passes, its pose becomes the respawn
// pose, it counts toward the score and its marker goes away.
#include "engine/scene/Component.h"

namespace game {

class CheckPoint : public eng::Component {
public:
    eng::Ref<eng::GameObject> _sprite;
    bool _isTrigger = false;
    eng::Ref<eng::GameObject> SavePoint_prtcl;
    int waypointIndex = 0;

    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<CheckPoint>& c);

private:
    eng::Sequence PlaySound();
};

}  // namespace game
