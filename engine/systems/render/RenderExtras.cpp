#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/render/RenderExtras.h"

#include "engine/base/DebugGui.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/BlobShadow.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/ui/WorldLabel.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Text.h"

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
    float x = alignColumn == 0 ? pos.x : alignColumn == 1 ? pos.x - w * 0.5f : pos.x - w;
    t.Populate(list, {x, pos.y, w, size * 1.3f}, 1.0f, 1.0f);
}

namespace {

template <class T, class F>
void ForEachLive(F&& f) {
    auto& scenes = Engine::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()})
        if (s)
            for (T* c : s->Running<T>())
                if (c->enabled()) f(*c);
}

void AddQuad(ParticleBatch& b, const Vec3& c, const Vec3& right, const Vec3& up, const Vec4& color) {
    b.vertices.push_back({c - right - up, {0, 0}, color});
    b.vertices.push_back({c - right + up, {0, 1}, color});
    b.vertices.push_back({c + right + up, {1, 1}, color});
    b.vertices.push_back({c + right - up, {1, 0}, color});
}

}  // namespace

void RenderExtras::CollectView(CameraView& v, const Camera& cam, FrameData&) {
    Mat4 camWorld = glm::inverse(v.view);
    Vec3 right = Vec3(camWorld[0]), up = Vec3(camWorld[1]);
    // Blob shadows first: they lie on the ground under the particles.
    ParticleBatch shadows;
    shadows.blend = BlendMode::Transparent;
    ForEachLive<BlobShadow>([&](BlobShadow& b) {
        Vec3 p, n;
        float h;
        if (!b.Ground(p, n, h) || h > b.maxHeight) return;
        float k = 1 - h / b.maxHeight;  // higher: fainter and wider
        Vec3 fwd = b.transform().Forward();
        fwd = fwd - n * glm::dot(fwd, n);
        if (glm::length(fwd) < 1e-3f) fwd = glm::cross(n, Vec3(1, 0, 0));
        fwd = glm::normalize(fwd);
        Vec3 side = glm::normalize(glm::cross(n, fwd));
        float grow = 1 + (1 - k) * 0.6f;
        AddQuad(shadows, p + n * 0.04f, side * (b.size.x * 0.5f * grow), fwd * (b.size.y * 0.5f * grow),
                {0, 0, 0, b.strength * k});
    });
    if (!shadows.vertices.empty()) v.particles.push_back(std::move(shadows));
    ParticleBatch additive, alpha;
    additive.blend = BlendMode::Additive;
    alpha.blend = BlendMode::Transparent;
    ForEachLive<ParticleSystem>([&](ParticleSystem& ps) {
        ParticleBatch& b = ps.blend == BlendMode::Additive ? additive : alpha;
        const Mat4& m = ps.transform().LocalToWorld();
        for (auto& p : ps.Particles()) {
            Vec3 pos = ps.worldSpace ? p.position : Vec3(m * Vec4(p.position, 1));
            float r = p.size * 0.5f;
            AddQuad(b, pos, right * r, up * r, p.color.ToVec4());
        }
    });
    if (!alpha.vertices.empty()) v.particles.push_back(std::move(alpha));
    if (!additive.vertices.empty()) v.particles.push_back(std::move(additive));
    (void)cam;
}

void RenderExtras::CollectLabels(FrameData& f) {
    float scale = f.height / ReferenceCanvas::kHeight;  // labels are sized in canvas units
    auto cams = Camera::AllCameras();
    ForEachLive<WorldLabel>([&](WorldLabel& l) {
        if (l.text.empty()) return;
        Vec3 at = l.transform().Position() + l.offset;
        for (Camera* cam : cams) {
            Vec3 sp = cam->WorldToScreenPoint(at);
            Rect pr = cam->VisibleRect();
            if (sp.z <= cam->nearClipPlane || sp.z > l.maxDistance || !pr.Contains(Vec2(sp))) continue;
            f.overlay.SetClip(pr);
            DrawString(f.overlay, l.text, {sp.x, sp.y}, l.fontSize * scale, l.color, l.outline, 1);
        }
    });
    f.overlay.SetClip({0, 0, -1, -1});
}

void RenderExtras::CollectOverlay(FrameData& f) {
    if (!Engine::HasCurrent()) return;
    Engine::Current().RunDebugGui();
    float y = f.height - 24.0f;
    f.overlay.SetClip({0, 0, -1, -1});
    for (auto& line : DebugGui::Lines()) {
        DrawString(f.overlay, line, {10, y}, 18, Color::White(), true);
        y -= 22;
    }
}

}  // namespace eng
