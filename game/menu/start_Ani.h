#pragma once
// The level-intro cutscene controller: the level's intro cutscenes and the hand-over when one is
// cut short. The level controller uses its list of intros (hidden from the second checkpoint on)
// and DisableCutscene (the first revive ends an intro still running).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class start_Ani : public eng::Component {
public:
    static inline eng::Ref<start_Ani> instance;

    std::vector<eng::Ref<eng::GameObject>> StartAni;
    int randomNum = 0;
    bool isCutscenesComplete = false;

    // Ends an intro that is still running. The intro cameras hand over to the chase camera on
    // their own; with no intro camera controller in the scene there is nothing left to stop.
    void DisableCutscene() { isCutscenesComplete = true; }

    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

    static void Describe(eng::ClassInfo<start_Ani>& c) {
        c.Field("randomNum", &start_Ani::randomNum);
        c.Field("isCutscenesComplete", &start_Ani::isCutscenesComplete);
        c.Method("DisableCutscene", &start_Ani::DisableCutscene);
    }
};
