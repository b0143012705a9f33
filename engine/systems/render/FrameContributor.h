#pragma once
// FrameContributor: a part above the renderer that adds to every frame it builds — the interface
// pushes its canvases, world labels and debug lines; the runtime adds blob shadows. The renderer
// calls each contributor while it builds a frame, so it never includes the floors above it.
// Contributors are not owned and are called in the order they were added.
#include <vector>

#include "engine/systems/render/FrameData.h"

namespace eng {

class FrameContributor {
public:
    virtual ~FrameContributor() = default;
    // Once per camera view, after its meshes and before its particles (what lies under them).
    virtual void CollectView(CameraView& view, FrameData& frame) {}
    // Once per frame after every view: the screen overlay and the world-space interface lists.
    virtual void CollectOverlay(FrameData& frame) {}

    // Adding one that is already there changes nothing.
    static void Add(FrameContributor* contributor);
    static void Remove(FrameContributor* contributor);
    static const std::vector<FrameContributor*>& All();
};

}  // namespace eng
