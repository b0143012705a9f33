/*
 * Checks device memory on each enable and switches the effect object to match.
 */
#include "game/props/EnableDisableParticles.h"

#include "engine/systems/platform/Platform.h"

namespace game {

void EnableDisableParticles::OnEnable() {
    if (particles) particles->SetActive(eng::Platform::DeviceMemoryMb() >= kMinMemoryMb);
}

}  // namespace game
