/*
 * Turns the particles of enabled systems in the active and the persistent scene into quads that
 * face one camera. Each system feeds either the additive or the alpha batch, and a batch reaches
 * the view only if it got vertices. The work is done per view because the quads are built from
 * that camera's own axes.
 */
#include "engine/systems/render/RenderExtras.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/ParticleSystem.h"

namespace eng {

namespace {

void AddQuad(ParticleBatch& b, const Vec3& c, const Vec3& right, const Vec3& up, const Vec4& color) {
    b.vertices.push_back({c - right - up, {0, 0}, color});
    b.vertices.push_back({c - right + up, {0, 1}, color});
    b.vertices.push_back({c + right + up, {1, 1}, color});
    b.vertices.push_back({c + right - up, {1, 0}, color});
}

}  // namespace

void RenderExtras::CollectParticles(CameraView& v) {
    Mat4 camWorld = glm::inverse(v.view);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space.
    Vec3 right = Vec3(camWorld[0]), up = Vec3(camWorld[1]);
    ParticleBatch additive, alpha;
    additive.blend = BlendMode::Additive;
    alpha.blend = BlendMode::Transparent;
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (ParticleSystem* ps : s->Running<ParticleSystem>()) {
            if (!ps->enabled()) continue;
            ParticleBatch& b = ps->blend == BlendMode::Additive ? additive : alpha;
            const Mat4& m = ps->transform().LocalToWorld();
            for (auto& p : ps->Particles()) {
                // Only the position goes through the system's matrix, so its scale does not change
                // the size of a quad.
                Vec3 pos = ps->worldSpace ? p.position : Vec3(m * Vec4(p.position, 1));
                float r = p.size * 0.5f;
                AddQuad(b, pos, right * r, up * r, p.color.ToVec4());
            }
        }
    }
    if (!alpha.vertices.empty()) v.particles.push_back(std::move(alpha));
    if (!additive.vertices.empty()) v.particles.push_back(std::move(additive));
}

}  // namespace eng
