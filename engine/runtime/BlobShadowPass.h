#pragma once
// BlobShadowPass: adds every live BlobShadow's spot to each camera view, as a transparent quad
// lying on the ground it found (physics) under the particles (render). It needs both systems,
// so it lives on the runtime floor; the runtime adds it to the renderer's contributors.
#include "engine/systems/render/FrameContributor.h"

namespace eng {

class BlobShadowPass : public FrameContributor {
public:
    static BlobShadowPass& Get();
    void CollectView(CameraView& view, FrameData& frame) override;
};

}  // namespace eng
