#pragma once
// The finish line: slow motion, celebration effects one by one, then the finish cutscene with the
// player's car on show and a cheering character, then the level is scored.
#include <vector>

#include "engine/scene/Component.h"

namespace eng { class Camera; }

namespace game {

class Finish : public eng::Component {
public:
    bool _isTrigger = false;
    std::vector<eng::Ref<eng::GameObject>> _parti;
    std::vector<eng::Ref<eng::GameObject>> cars;
    std::vector<eng::Ref<eng::GameObject>> characters;  // templates
    eng::Ref<eng::GameObject> characterTrans;
    eng::Ref<eng::Camera> finishCutsceneCamera;

    void OnStart() override { _isTrigger = false; }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<Finish>& c);

private:
    eng::Sequence Effects();
    eng::Sequence Cutscene();
    eng::Sequence HandBackCamera();
};

}  // namespace game
