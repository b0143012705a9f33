#pragma once
// The finish line of a race. Every car that crosses is recorded with its race-clock time. When the
// player crosses, the race is decided at once: lost only if every computer car is already over the
// line. A won race plays the finish cutscene (slow motion, effects, the player's car on show with a
// cheering character) before the result board; a lost one opens the board at once.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
}

namespace game {

class Finish_Multiplayer : public eng::Component {
public:
    static constexpr float kCutsceneScale = 2.0f;

    bool _isTrigger = false;
    std::vector<eng::Ref<eng::GameObject>> _parti;
    std::vector<eng::Ref<eng::GameObject>> cars;
    std::vector<eng::Ref<eng::GameObject>> characters;  // templates
    eng::Ref<eng::GameObject> characterTrans;
    eng::Ref<eng::Camera> finishCutsceneCamera;
    std::vector<eng::Ref<eng::GameObject>> carRanks;
    bool levelCompleted = false;

    void OnStart() override { _isTrigger = false; }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnUpdate() override;
    // The computer cars stand out in the cutscene: raised and twice their size.
    void IncreaseAICarScale();

    static void Describe(eng::ClassInfo<Finish_Multiplayer>& c);

private:
    eng::Sequence _enableParti();
    eng::Sequence MakeDicision();
    eng::Sequence PlayCutscene();
    eng::Sequence _complete();
    eng::Sequence HandBackCamera();
};

}  // namespace game
