#include "game/props/EnableDisableParticles.h"

#include "engine/systems/platform/Platform.h"

void EnableDisableParticles::OnEnable() {
    if (particles) particles->SetActive(eng::Platform::DeviceMemoryMb() >= kMinMemoryMb);
}
