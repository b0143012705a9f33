#pragma once
// UiFrameFeed: the interface's part of every rendered frame. It pushes the world labels (over
// the 3D views), every canvas (screen-space ones into the overlay, world-space ones into each
// view), then the debug lines in the screen's corner, and names the glyph atlas they draw with.
// The runtime adds it to the renderer's contributors once.
#include <deque>
#include <string>

#include "engine/systems/render/FrameContributor.h"

namespace eng {

class UiFrameFeed : public FrameContributor {
public:
    static UiFrameFeed& Get();

    void CollectOverlay(FrameData& frame) override;

    // Draws a string into a list at a screen position (debug lines, labels).
    static void DrawString(UiDrawList& list, const std::string& text, const Vec2& pos, float size,
                           const Color& color, bool outline, int alignColumn = 0);

private:
    void CollectLabels(FrameData& frame);
    void CollectCanvases(FrameData& frame);
    void CollectDebugLines(FrameData& frame);

    std::deque<UiDrawList> worldLists_;  // a deque: views keep pointers while it grows
};

}  // namespace eng
