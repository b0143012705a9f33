#pragma once
// A copy put in place and a target shown after a real-time delay: each enable (with
// `_Instantiate`) copies `objectTemplate` at its own world pose into `intentiated` and, after
// `DelayTime` seconds of real time (it runs on while the game is paused), shows `TargetOject`.
// Each disable puts `TargetOject` back at `carStartPos` and destroys the copy.
#include "engine/scene/Component.h"

namespace game {

class disableAfterDelay : public eng::Component {
public:
    bool _Instantiate = false;
    eng::Ref<eng::GameObject> objectTemplate, intentiated, TargetOject, carStartPos;
    float DelayTime = 1;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(eng::ClassInfo<disableAfterDelay>& c);

private:
    eng::Sequence _enable();
};

}  // namespace game
