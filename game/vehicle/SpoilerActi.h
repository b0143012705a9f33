#pragma once
// On the parent of a car's spoiler models (child i = spoiler option i): when it first runs it
// shows the spoiler chosen in the customizing garage and hides the others, so the choice reaches
// the car in a level.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/state/RunState.h"

namespace game {

class SpoilerActi : public eng::Component {
public:
    void OnStart() override {
        eng::Transform& t = transform();
        for (int i = 0; i < t.ChildCount(); ++i)
            t.GetChild(i)->gameObject().SetActive(i == CurrentRun().customizingGarage._currentSpoiler);
    }

    static void Describe(eng::ClassInfo<SpoilerActi>&) {}
};

}  // namespace game
