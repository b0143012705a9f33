/*
 * Drains and refills a reserve around a timer that Use zeroes and Rest advances.
 */
#include "vehiclekit/Nitro.h"

#include <algorithm>

namespace vk {

void Nitro::Use(float dt) {
    reserve = std::max(0.0f, reserve - consumption * dt);
    regenerationTimer = 0;
}

void Nitro::Rest(float dt) {
    // With the defaults this refills 25 / 1.5, about 16.7 per second.
    if (reserve < capacity && regenerationTimer > regenerationDelay)
        reserve = std::min(capacity, reserve + consumption / 1.5f * dt);
    regenerationTimer += dt;
}

}  // namespace vk
