/*
 * Forwards the scene's animate step to the shared event system.
 */
#include "engine/systems/ui/UiSceneSystem.h"

#include "engine/systems/ui/EventSystem.h"

namespace eng {

void UiSceneSystem::OnAnimate(float) { EventSystem::Get().Update(); }

}  // namespace eng
