#pragma once
// The particles of a frame: each camera's view gets camera-facing quads of every live particle
// system, in one batch per blend mode.
#include "engine/systems/render/FrameData.h"

namespace eng {

class RenderExtras {
public:
    static void CollectParticles(CameraView& view);
};

}  // namespace eng
