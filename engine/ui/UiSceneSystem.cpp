/*
 * Updates the shared event system on each animate step.
 */
#include "engine/ui/UiSceneSystem.h"

#include "engine/ui/EventSystem.h"

namespace eng {

void UiSceneSystem::OnAnimate(float) { EventSystem::Get().Update(); }

}  // namespace eng
