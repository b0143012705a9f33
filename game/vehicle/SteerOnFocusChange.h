#pragma once
// Hides two interface objects while the game is in the background and shows them again when it
// comes back, so the driving controls never reappear half-pressed.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class SteerOnFocusChange : public eng::Component {
public:
    eng::Ref<eng::GameObject> YourUIObject, steeringCanvasObj;

    void OnFocus(bool focused) override {
        if (YourUIObject) YourUIObject->SetActive(focused);
        if (steeringCanvasObj) steeringCanvasObj->SetActive(focused);
    }

    static void Describe(eng::ClassInfo<SteerOnFocusChange>& c);
};

}  // namespace game
