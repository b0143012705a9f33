/*
 * Turns the enabled shadows of the active and persistent scenes into flat quads, gathered in one
 * transparent particle batch for each view.
 */
#include "engine/runtime/BlobShadowPass.h"

#include "engine/runtime/BlobShadow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"

namespace eng {

BlobShadowPass& BlobShadowPass::Get() {
    static BlobShadowPass pass;
    return pass;
}

void BlobShadowPass::CollectView(CameraView& v, FrameData&) {
    ParticleBatch shadows;
    shadows.blend = BlendMode::Transparent;
    auto quad = [&](const Vec3& c, const Vec3& right, const Vec3& up, const Vec4& color) {
        shadows.vertices.push_back({c - right - up, {0, 0}, color});
        shadows.vertices.push_back({c - right + up, {0, 1}, color});
        shadows.vertices.push_back({c + right + up, {1, 1}, color});
        shadows.vertices.push_back({c + right - up, {1, 0}, color});
    };
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (BlobShadow* b : s->Running<BlobShadow>()) {
            if (!b->enabled()) continue;
            Vec3 p, n;
            float h;
            // Skipping heights above maxHeight keeps k between 0 and 1.
            if (!b->Ground(p, n, h) || h > b->maxHeight) continue;
            float k = 1 - h / b->maxHeight;  // higher: fainter and wider
            Vec3 fwd = b->transform().Forward();
            // Removes the part of forward along the normal, so the quad lies flat on slopes. An
            // object pointing straight along the normal leaves almost nothing to normalize, so
            // another direction is used.
            fwd = fwd - n * glm::dot(fwd, n);
            if (glm::length(fwd) < 1e-3f) fwd = glm::cross(n, Vec3(1, 0, 0));
            fwd = glm::normalize(fwd);
            Vec3 side = glm::normalize(glm::cross(n, fwd));
            // At height 10 of 25, k is 0.6: the spot is 1.24 times as wide and strength 0.55 fades
            // to 0.33.
            float grow = 1 + (1 - k) * 0.6f;
            // The small lift along the normal prevents flicker against the ground surface.
            quad(p + n * 0.04f, side * (b->size.x * 0.5f * grow), fwd * (b->size.y * 0.5f * grow),
                 {0, 0, 0, b->strength * k});
        }
    }
    if (!shadows.vertices.empty()) v.particles.push_back(std::move(shadows));
}

}  // namespace eng
