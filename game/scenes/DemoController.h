#pragma once
// DemoController: the demo scene's one behaviour — its button writes "Clicked" into the text.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/ui/Text.h"

namespace game {

class DemoController : public eng::Component {
public:
    eng::Ref<eng::Text> label;
    int clicks = 0;

    void OnDemoButton() {
        ++clicks;
        if (label) label->SetText("Clicked");
    }

    static void Describe(eng::ClassInfo<DemoController>& c);
};

}  // namespace game
