#pragma once
// The level-intro cutscene controller. When a stunt or race level starts it picks one of the
// scene's intro cutscenes at random and shows it; the skip button ends it with the car placed at
// `skipCutscenePos`. Each intro's camera work (steps, hand-over, fade) is its own
// changeCamAngleDis, kept in `changeCameraAngleObject` at the intro's index. The level controller
// hides the intros from the second checkpoint on and calls DisableCutscene at the first revive.
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/stunt/IntroCutscene.h"

namespace game {

class changeCamAngleDis;

class start_Ani : public IntroCutscene {
public:
    static inline eng::Ref<start_Ani> instance;

    std::vector<eng::Ref<eng::GameObject>> StartAni;
    std::vector<eng::Ref<changeCamAngleDis>> changeCameraAngleObject;
    int randomNum = 0;
    eng::Ref<eng::GameObject> skipCutscenePos;
    bool isCutscenesComplete = false;
    // Runs when the picked intro hands the view to the player's chase camera (a race starts its
    // countdown here). When set, the scene shows the driving interface itself: the intro leaves
    // it hidden. Run-time wiring, not scene data.
    std::function<void()> handedOver;
    // The intro to play instead of a random one (a preview of one intro); -1 picks at random.
    // Run-time wiring, not scene data.
    int pick = -1;

    void OnCreate() override;
    void OnDestroy() override;
    void OnSkipButton();
    void DisableCutscene() override;
    void HideIntros() override;

    // The picked intro's camera controller, if wired.
    changeCamAngleDis* Picked() const;
    // The picked intro has not handed the view to the player yet (also while a race's intro
    // waits for its start button). False when there is no intro.
    bool IntroRunning() const override;

    static void Describe(eng::ClassInfo<start_Ani>& c);
};

}  // namespace game
