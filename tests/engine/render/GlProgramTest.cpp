// The GL backend's uniform table names real uniforms: a name the shaders do not declare would
// read location -1 and its value would silently never reach the GPU.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlProgram.h"
#include "engine/systems/render/gl/GlShaders.h"

using namespace eng;

TEST(GlProgram, EveryUniformOfTheTableIsDeclaredByAShader) {
    std::string all;
    for (const char* src : {glsl::kLitVertex, glsl::kLitFragment, glsl::kSkyVertex, glsl::kSkyFragment, glsl::kSkyBakeVertex, glsl::kSkyBakeFragment,
                            glsl::kUiVertex, glsl::kUiFragment, glsl::kUiSolidFragment, glsl::kOverlayVertex, glsl::kOverlayFragment, glsl::kParticleVertex, glsl::kParticleFragment})
        all += src;
    for (int i = 0; i < static_cast<int>(GlUniform::Count); ++i) {
        std::string name = GlProgram::Name(static_cast<GlUniform>(i));
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::regex_search(all, std::regex("uniform\\s+\\w+\\s+" + name + "\\s*;")))
            << "no shader declares it";
    }
}

// The automatic render scale starts lower on a renderer that draws on the CPU; the names are
// what Mesa, SwiftShader and Windows' fallback report as GL_RENDERER.
TEST(GlBackendNames, SoftwareRasterisersAreToldApartFromGpus) {
    struct Case {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(GlBackend::IsSoftwareRendererName(c.renderer), c.software) << c.renderer;
}

// A camera over the whole screen that paints every pixel hides the cameras drawn before it (a
// cutscene camera over the chase camera): the frame starts with it.
TEST(GlBackendViews, ACameraThatPaintsTheWholeScreenHidesTheOnesBefore) {
    auto view = [](CameraClear clear, Rect visible) {
        CameraView v;
        v.clear = clear;
        v.visibleRect = visible;
        v.pixelRect = visible;
        return v;
    };
    const Rect full{0, 0, 1280, 720}, corner{900, 500, 380, 220}, underBanner{0, 0, 1280, 620};
    struct Case {
        const char* what;
        std::vector<CameraView> views;
        size_t first;
    } cases[] = {
        {"one camera", {view(CameraClear::Skybox, full)}, 0},
        {"a cutscene camera over the chase camera", {view(CameraClear::Skybox, full), view(CameraClear::Skybox, full)}, 1},
        {"a solid-colour camera over it", {view(CameraClear::Skybox, full), view(CameraClear::SolidColor, full)}, 1},
        {"a camera in a corner", {view(CameraClear::Skybox, full), view(CameraClear::Skybox, corner)}, 0},
        {"a camera that clears depth only", {view(CameraClear::Skybox, full), view(CameraClear::DepthOnly, full)}, 0},
        {"a camera under a banner", {view(CameraClear::Skybox, full), view(CameraClear::Skybox, underBanner)}, 0},
        {"no camera", {}, 0},
    };
    for (auto& c : cases) {
        FrameData f;
        f.width = 1280;
        f.height = 720;
        f.views = c.views;
        EXPECT_EQ(GlBackend::FirstShownView(f), c.first) << c.what;
    }
}
