/*
 * Draws text through temporary Text widgets and lists the debug lines on the overlay, while the
 * view and label hooks add nothing by default.
 */
#include "engine/render/RenderExtras.h"

#include "engine/core/DebugGui.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace eng {

void RenderExtras::DrawString(UiDrawList& list, const std::string& s, const Vec2& pos, float size,
                              const Color& color, bool outline, int alignColumn) {
    // A throwaway text widget laid out at the point: the same glyph path as canvases.
    Text t(s, size);
    t.color = color;
    t.outline = outline;
    t.wrap = false;
    t.alignment = alignColumn == 0 ? TextAnchor::LowerLeft : alignColumn == 1 ? TextAnchor::LowerCenter
                                                                              : TextAnchor::LowerRight;
    float w = 4000;
    // Puts the wide box's left edge, middle or right edge on pos.x: for 100 that is x = 100, -1900
    // or -3900.
    float x = alignColumn == 0 ? pos.x : alignColumn == 1 ? pos.x - w * 0.5f : pos.x - w;
    t.Populate(list, {x, pos.y, w, size * 1.3f}, 1.0f, 1.0f);
}

void RenderExtras::CollectView(CameraView&, const Camera&, FrameData&) {}

void RenderExtras::CollectLabels(FrameData&) {}

void RenderExtras::CollectOverlay(FrameData& f) {
    if (!Engine::HasCurrent()) return;
    Engine::Current().RunDebugGui();
    // Lines run down from the top: at height 720 they sit at 696, 674, 652.
    float y = f.height - 24.0f;
    f.overlay.SetClip({0, 0, -1, -1});
    for (auto& line : DebugGui::Lines()) {
        DrawString(f.overlay, line, {10, y}, 18, Color::White(), true);
        y -= 22;
    }
}

}  // namespace eng
