/*
 * Builds the view and projection from the object's pose and the clip fields, converts points
 * between world, viewport and pixels, and gathers the cameras that draw. The conversions share
 * PixelRect and ViewProjection, so a point sent to the screen and back uses the same rectangle and
 * matrices. Nothing is cached: each call reads the current screen size, pose and fields.
 */
#include "engine/systems/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Misuse.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneContext.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace eng {

Rect Camera::PixelRect() const {
    float w = float(Screen::Width()), h = float(Screen::Height());
    return {rect.x * w, rect.y * h, std::max(0.0f, rect.w) * w, std::max(0.0f, rect.h) * h};
}

Rect Camera::VisibleRect() const {
    return PixelRect().Intersect({0, 0, float(Screen::Width()), float(Screen::Height())});
}

// A viewport without height answers 1, which keeps the division and the projection built from it
// finite.
float Camera::Aspect() const {
    Rect p = PixelRect();
    return p.h > 0 ? p.w / p.h : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Only position and rotation enter the matrix; the object's scale is left out so that it can't
    // stretch the view.
    Mat4 world = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps the planes positive and apart, as the projection divides by their difference: near 0
    // and far 0 become 0.01 and 0.02.
    float n = std::max(0.01f, nearClipPlane);
    float f = std::max(n + 0.01f, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    // Taken in view space, where +z is forward, so the sign still tells front from behind after
    // the divide by w.
    float distance = (ViewMatrix() * Vec4(world, 1)).z;
    float w = std::fabs(clip.w) < 1e-8f ? 1e-8f : clip.w;
    Vec3 ndc = Vec3(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect p = PixelRect();
    return {p.x + v.x * p.w, p.y + v.y * p.h, v.z};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Rect p = PixelRect();
    Vec2 ndc{(screen.x - p.x) / std::max(1.0f, p.w) * 2 - 1, (screen.y - p.y) / std::max(1.0f, p.h) * 2 - 1};
    Mat4 inv = glm::inverse(ViewProjection());
    // The projection maps depth to -1..1, so these are the pixel's points on the near and far
    // planes; the ray runs through both but starts at the camera itself.
    Vec4 a = inv * Vec4(ndc, -1, 1), b = inv * Vec4(ndc, 1, 1);
    Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    Vec3 origin = transform().Position();
    return {origin, glm::normalize(pb - pa)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Ray r = ScreenPointToRay(Vec2(screen));
    // z is distance along the camera's forward axis, not along the ray.
    float along = glm::dot(r.direction, transform().Forward());
    // Dividing by the cosine turns forward depth into ray length: at 60 degrees off the axis the
    // dot is 0.5, so a depth of 10 needs 20 units along the ray.
    return r.origin + r.direction * (screen.z / std::max(1e-6f, along));
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "Camera::AllCameras() with no engine running")) return out;
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (auto* c : s->Running<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    // Stable, so cameras of equal depth keep their gathering order, with the active scene's before
    // the persistent one's.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

// The list is sorted, so the lowest depth wins among several tagged cameras, and also when none is
// tagged.
Camera* Camera::Main() {
    auto all = AllCameras();
    for (auto* c : all)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::Describe(ClassInfo<Camera>& c) {
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClipPlane", &Camera::nearClipPlane);
    c.Field("farClipPlane", &Camera::farClipPlane);
    c.Field("depth", &Camera::depth);
    c.Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace eng
