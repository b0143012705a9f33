#pragma once
// The parts of a frame beyond meshes: particles and blob shadows per camera, world labels over
// the 3D views, and the debug labels in the screen's corner.
#include "engine/systems/render/FrameData.h"

namespace eng {

class Camera;

class RenderExtras {
public:
    static void CollectView(CameraView& view, const Camera& cam, FrameData& frame);
    static void CollectLabels(FrameData& frame);
    static void CollectOverlay(FrameData& frame);
    // Draws a string into a list at a screen position (debug lines, labels).
    static void DrawString(UiDrawList& list, const std::string& text, const Vec2& pos, float size,
                           const Color& color, bool outline, int alignColumn = 0);
};

}  // namespace eng
