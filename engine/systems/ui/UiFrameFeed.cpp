/*
 * Fills the interface part of a frame: CollectOverlay names the atlas, then runs three collectors
 * whose order is the drawing order. Labels and debug lines go through DrawString, canvases through
 * UiPass. Screen canvases share the frame's overlay list, while each world canvas gets a list of
 * its own from worldLists_, which is reused from frame to frame.
 */
#include "engine/systems/ui/UiFrameFeed.h"

#include "engine/base/DebugGui.h"
#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiAtlas.h"
#include "engine/systems/ui/UiPass.h"
#include "engine/systems/ui/WorldLabel.h"

namespace eng {

UiFrameFeed& UiFrameFeed::Get() {
    static UiFrameFeed feed;
    return feed;
}

void UiFrameFeed::DrawString(UiDrawList& list, const std::string& s, const Vec2& pos, float size,
                             const Color& color, bool outline, int alignColumn) {
    // A throwaway text widget laid out at the point: the same glyph path as canvases.
    Text t(s, size);
    t.color = color;
    t.outline = outline;
    t.wrap = false;
    t.alignment = alignColumn == 0 ? TextAnchor::LowerLeft : alignColumn == 1 ? TextAnchor::LowerCenter
                                                                              : TextAnchor::LowerRight;
    // The box is far wider than the text and is placed so that pos.x falls on its left edge,
    // centre or right edge. For a centred string at x = 640 it runs from -1360 to 2640.
    float w = 4000;
    float x = alignColumn == 0 ? pos.x : alignColumn == 1 ? pos.x - w * 0.5f : pos.x - w;
    t.Populate(list, {x, pos.y, w, size * 1.3f}, 1.0f, 1.0f);
}

void UiFrameFeed::CollectOverlay(FrameData& f) {
    f.uiAtlas = &UiAtlas::Get().GetTexture();
    // World labels above the 3D views, under every canvas; the debug lines over everything.
    CollectLabels(f);
    CollectCanvases(f);
    CollectDebugLines(f);
}

void UiFrameFeed::CollectLabels(FrameData& f) {
    float scale = f.height / ReferenceCanvas::kHeight;  // labels are sized in canvas units
    auto cams = Camera::AllCameras();
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (WorldLabel* l : s->Running<WorldLabel>()) {
            if (!l->enabled() || l->text.empty()) continue;
            Vec3 at = l->transform().Position() + l->offset;
            for (Camera* cam : cams) {
                Vec3 sp = cam->WorldToScreenPoint(at);
                Rect pr = cam->VisibleRect();
                // Only the anchor point is tested: it must lie beyond the near plane, within
                // maxDistance and inside this camera's view.
                if (sp.z <= cam->nearClipPlane || sp.z > l->maxDistance || !pr.Contains(Vec2(sp))) continue;
                // Text can reach past its anchor point, so it is clipped to the view and does not
                // spill into a neighbouring one.
                f.overlay.SetClip(pr);
                DrawString(f.overlay, l->text, {sp.x, sp.y}, l->fontSize * scale, l->color, l->outline, 1);
            }
        }
    }
    // A negative width means no clip; without this the last camera's view would stay set on the
    // shared overlay.
    f.overlay.SetClip({0, 0, -1, -1});
}

void UiFrameFeed::CollectCanvases(FrameData& f) {
    size_t worldCount = 0;
    for (Canvas* c : Canvas::AllCanvases()) {
        if (c->renderMode == RenderMode::ScreenSpaceOverlay) {
            UiPass::Run(*c, &f.overlay, nullptr);
            continue;
        }
        // An inactive world canvas also takes a list, which stays empty because UiPass::Run
        // returns early.
        if (worldLists_.size() <= worldCount) worldLists_.emplace_back();
        UiDrawList& l = worldLists_[worldCount++];
        // The list still holds the previous frame's content.
        l.Clear();
        l.worldSpace = true;
        l.canvasToWorld = c->transform().LocalToWorld();
        UiPass::Run(*c, &l, nullptr);
        // All views share the one list by pointer, so it must stay untouched until the frame has
        // been drawn.
        for (auto& v : f.views) v.worldUi.push_back(&l);
    }
}

void UiFrameFeed::CollectDebugLines(FrameData& f) {
    SceneContext::Current().RunDebugGui();
    float y = f.height - 24.0f;
    f.overlay.SetClip({0, 0, -1, -1});
    for (auto& line : DebugGui::Lines()) {
        DrawString(f.overlay, line, {10, y}, 18, Color::White(), true);
        // Lines step down from the start: in a 720-high frame the first is at y = 696, the next at
        // 674.
        y -= 22;
    }
}

}  // namespace eng
