#pragma once
// What the level's rules and props ask of the level's intro cutscenes. The intro controller
// (start_Ani) works the cameras and stands above the level rules, so it fills this in and
// publishes itself here, and the rules never include it: the first revive ends an intro still
// running, from the second checkpoint on the intros are hidden, and props wait for the intro.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class IntroCutscene : public eng::Component {
public:
    // The live intro controller, published with start_Ani's own `instance`.
    static inline eng::Ref<IntroCutscene> Current;

    // Ends the intro if it is still running (the first revive does).
    virtual void DisableCutscene() = 0;
    // Hides every intro cutscene of the level.
    virtual void HideIntros() = 0;
    // The intro has not handed the view to the player yet.
    virtual bool IntroRunning() const = 0;
};

}  // namespace game
