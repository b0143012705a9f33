#pragma once
// Renderer: the engine module that draws each frame. It collects cameras (by depth), the sun,
// fog and sky, mesh renderers and particles into a FrameData, lets the floors above add theirs
// (FrameContributor: the interface's canvases and labels, blob shadows), and hands it to its
// backend (GL in the window, null when headless). Screenshots are written as PNG
// after the frame they were asked in.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneContext.h"
#include "engine/systems/render/FrameData.h"
#include "engine/systems/render/RenderBackend.h"
#include "engine/systems/render/null/NullBackend.h"

namespace eng {

class Renderer : public EngineModule {
public:
    // Joins the current engine's frame loop; the newest live renderer is Current().
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    void OnRender() override;
    // Collects the scene without drawing (tests and benchmarks read it).
    void BuildFrame(FrameData& out);
    const FrameData& LastFrame() const { return frame_; }
    RenderBackend& Backend() { return *backend_; }

    // The 3D views' resolution against the screen's, 0.5..1 (values outside are clamped); the
    // interface always draws at the screen's own resolution.
    void SetRenderScale(float scale);
    float RenderScale() const { return renderScale_; }

    // Writes the next rendered frame to `path`; `done(path, ok)` runs after.
    void RequestScreenshot(const std::string& path, std::function<void(const std::string&, bool)> done = {});
    bool ScreenshotPending() const { return !screenshotPath_.empty(); }
    // Writes RGBA8 rows (top first) as a PNG; false with a log line on failure.
    static bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

private:
    void CollectView(CameraView& view, const Camera& cam, FrameData& frame);
    void CollectOverlay(FrameData& frame);
    static void SortOpaque(std::vector<DrawItem>& items);

    std::unique_ptr<RenderBackend> backend_;
    SceneContext* context_;
    Renderer* previous_;
    FrameData frame_;
    float renderScale_ = 1;
    std::string screenshotPath_;
    std::function<void(const std::string&, bool)> screenshotDone_;
};

}  // namespace eng
