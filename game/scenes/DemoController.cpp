/*
 * Registers clicks and OnDemoButton by name; the demo scene binds its button through that string.
 */
#include "game/scenes/DemoController.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void DemoController::Describe(eng::ClassInfo<DemoController>& c) {
    c.Field("clicks", &DemoController::clicks);
    c.Method("OnDemoButton", &DemoController::OnDemoButton);
}

}  // namespace game
