/*
 * Collects the scene into a FrameData and hands it to the backend. OnRender runs BuildFrame, which
 * fills the light and fog values, then one view per camera through CollectView, then the overlay;
 * a pending screenshot is read back after the backend has drawn. CollectView culls mesh renderers
 * against the camera, sorts what is left and lets the contributors add to the view. Draw items and
 * the sky are raw pointers to meshes and materials owned elsewhere, so a frame may be read only
 * while those live.
 */
#include "engine/systems/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/systems/render/FrameContributor.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderExtras.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

namespace {
Renderer* g_renderer = nullptr;
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), context_(&SceneContext::Current()), previous_(g_renderer) {
    g_renderer = this;
    context_->AddModule(this);
}

Renderer::~Renderer() {
    context_->RemoveModule(this);
    // Restores the renderer that was current at construction, which relies on renderers being
    // destroyed in reverse order of creation.
    g_renderer = previous_;
}

Renderer* Renderer::Current() { return g_renderer; }

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.5f, 1.0f); }

// One request is held at a time: another before the next render replaces this path and callback.
// An empty path counts as no request.
void Renderer::RequestScreenshot(const std::string& path, std::function<void(const std::string&, bool)> done) {
    screenshotPath_ = path;
    screenshotDone_ = std::move(done);
}

bool Renderer::WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4) {
        Log::Error("screenshot: no pixels to write to ", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        Log::Error("screenshot: cannot write ", path);
        return false;
    }
    return true;
}

void Renderer::OnRender() {
    BuildFrame(frame_);
    backend_->Render(frame_);
    if (screenshotPath_.empty()) return;
    // The request is taken out and cleared before the callback runs, so done may ask for another
    // screenshot, which waits for the next frame. The explicit resets are needed because a
    // moved-from string or function has an unspecified value.
    std::string path = std::move(screenshotPath_);
    screenshotPath_.clear();
    auto done = std::move(screenshotDone_);
    screenshotDone_ = {};
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool ok = false;
    if (backend_->ReadPixels(w, h, px)) ok = WritePng(path, w, h, px);
    else Log::Error("screenshot: the ", backend_->Name(), " renderer keeps no pixels; ", path, " not written");
    if (ok) Log::Info("screenshot written: ", path, " (", w, "x", h, ")");
    if (done) done(path, ok);
}

void Renderer::BuildFrame(FrameData& f) {
    f.width = Screen::Width();
    f.height = Screen::Height();
    f.time = float(context_->GetClock().Time());
    Light* sun = Light::Sun();
    // Without a sun, toSun and sunColor keep their earlier values, so readers must check hasSun
    // first.
    f.hasSun = sun != nullptr;
    if (sun) {
        f.toSun = -sun->Direction();
        f.sunColor = {sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1};
    }
    Color a = RenderSettings::ambientLight;
    float ai = RenderSettings::ambientIntensity;
    f.ambient = {a.r * ai, a.g * ai, a.b * ai, 1};
    f.fog = RenderSettings::fog;
    f.fogColor = RenderSettings::fogColor;
    f.fogDensity = RenderSettings::fogDensity;
    f.sky = RenderSettings::skybox.get();
    f.renderScale = renderScale_;
    f.uiAtlas = nullptr;  // the interface's contributor sets its atlas
    f.views.clear();
    for (Camera* cam : Camera::AllCameras()) {
        f.views.emplace_back();
        CollectView(f.views.back(), *cam, f);
    }
    CollectOverlay(f);
}

void Renderer::CollectView(CameraView& v, const Camera& cam, FrameData& f) {
    v.view = cam.ViewMatrix();
    v.projection = cam.ProjectionMatrix();
    v.position = cam.transform().Position();
    v.pixelRect = cam.PixelRect();
    v.visibleRect = cam.VisibleRect();
    v.clear = cam.clearFlags;
    v.background = cam.backgroundColor;
    v.farClip = cam.farClipPlane;
    Mat4 viewProj = v.projection * v.view;
    // Frustum planes for sphere culling (Gribb-Hartmann on the combined matrix).
    Mat4 m = glm::transpose(viewProj);
    // After the transpose m[i] is row i of the matrix. A point is inside when x, y and z lie
    // between -w and w in clip space, so row 3 plus or minus another row gives each plane, its
    // normal pointing inward.
    Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Unit normals make the plane value a distance in world units, comparable with a radius.
    for (auto& p : planes) p /= glm::length(Vec3(p));
    auto visible = [&](const Vec3& c, float r) {
        for (auto& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return false;
        return true;
    };
    auto& scenes = context_->Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (auto* mr : s->Running<MeshRenderer>()) {
            if (!mr->enabled() || !mr->mesh || mr->Materials().empty()) continue;
            if (!(cam.cullingMask & (1 << (mr->gameObject().Layer() & 31)))) continue;
            Mat4 model = mr->transform().LocalToWorld();
            // Moved before the culling below, so the bounds are tested where the mesh is drawn.
            // Its height stays its own.
            if (mr->mesh->followsView) {
                model[3].x = v.position.x;
                model[3].z = v.position.z;
            }
            Vec3 centre = Vec3(model * Vec4(mr->mesh->BoundsCenter(), 1));
            Vec3 ls = mr->transform().LossyScale();
            // The largest absolute scale covers uneven and mirrored scaling: (1, -3, 2) turns a
            // radius of 2 into 6.
            float radius = mr->mesh->BoundsRadius() * std::max({std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)});
            if (!visible(centre, radius)) continue;
            float dist = glm::length(centre - v.position);
            for (int i = 0; i < mr->mesh->SubMeshCount(); ++i) {
                const Material* mat = mr->GetMaterial(i);
                if (!mat) continue;
                if (mat->shader == ShaderKind::Water && !v.water) v.water = mat;
                DrawItem item{mr->mesh.get(), mat, i, model, dist};
                (mat->IsTransparent() ? v.transparent : v.opaque).push_back(item);
            }
        }
    }
    SortOpaque(v.opaque);
    // Far to near within a queue, because alpha blending needs what lies behind drawn first.
    std::sort(v.transparent.begin(), v.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        return a.distance > b.distance;
    });
    // Contributors first (blob shadows lie on the ground), then the particles above them.
    for (FrameContributor* c : FrameContributor::All()) c->CollectView(v, f);
    RenderExtras::CollectParticles(v);
}

void Renderer::SortOpaque(std::vector<DrawItem>& items) {
    // Front to back, so that the depth test spares the shading of what lies behind; but in runs
    // of one mesh and material (each run is one instanced draw), ordered by their nearest item.
    // A surface that follows the view (the sea) lies behind everything else and comes last.
    auto sameRun = [](const DrawItem& a, const DrawItem& b) {
        return a.material == b.material && a.mesh == b.mesh && a.subMesh == b.subMesh;
    };
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.distance < b.distance;
    });
    for (size_t i = 0; i < items.size();) {
        size_t end = i + 1;
        while (end < items.size() && sameRun(items[end], items[i])) ++end;
        // The nearest item is first after the sort, so its distance stands for the run. Items A at
        // 5 and 40 and B at 10 get 5, 5 and 10, which orders them A, A, B.
        for (size_t k = i; k < end; ++k) items[k].runDistance = items[i].distance;
        i = end;
    }
    // Must be stable: runs with equal keys could otherwise mix and break up the instanced draws.
    // Queue and followsView cannot split a run, since they come from its shared material and mesh.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        if (a.mesh->followsView != b.mesh->followsView) return b.mesh->followsView;
        return a.runDistance < b.runDistance;
    });
}

void Renderer::CollectOverlay(FrameData& f) {
    f.overlay.Clear();
    // Clear leaves the transform alone, so it is set here for the current size: x from 0 to width
    // maps to -1 to 1, and y 0 is the bottom.
    f.overlay.transform = glm::orthoLH_NO(0.0f, float(f.width), 0.0f, float(f.height), -1.0f, 1.0f);
    // The interface pushes its world labels, canvases and debug lines here.
    for (FrameContributor* c : FrameContributor::All()) c->CollectOverlay(f);
}

}  // namespace eng
