#pragma once
// The persistent parent of the frame-rate display: created in every scene, the first copy is
// published in `_Instance` and survives scene loads, a later copy destroys its own object. F3
// shows and hides its content (the display starts hidden).
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace game {

class FPSParent : public eng::Component {
public:
    static inline eng::Ref<FPSParent> _Instance;

    eng::Ref<eng::GameObject> display;  // the content shown and hidden by F3
    eng::Ref<eng::RectTransform> displayRect;  // kept just below a top banner, when one shows
    float gap = 2;                             // canvas units under the banner (or the top edge)

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Toggle();

    static void Describe(eng::ClassInfo<FPSParent>& c) { c.Method("Toggle", &FPSParent::Toggle); }
};

}  // namespace game
