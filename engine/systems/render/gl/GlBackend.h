#pragma once
// GlBackend: draws frames with OpenGL 3.3 core (through libepoxy). Needs a current GL context
// when made and whenever it renders. Meshes and textures are uploaded on first use and again
// when their version changes; ones unused for a while are freed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/systems/render/OverlayTiles.h"
#include "engine/systems/render/RenderBackend.h"
#include "engine/systems/render/gl/GlProgram.h"

namespace eng {

class GlBackend : public RenderBackend {
public:
    static constexpr int kSkyKeySize = 20;       // the numbers the baked sky depends on
    static constexpr int kSkyFace = 256;         // texels along a side of the sky's cube faces
    static constexpr int kSkyRebakeFrames = 6;   // a sky changing every frame is baked this often

    // `gles`: compile the shaders as GLSL ES 3.0 (a GLES 3 context).
    explicit GlBackend(bool gles = false);
    ~GlBackend() override;

    std::string Name() const override { return "gl"; }
    void Render(const FrameData& frame) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    bool Ok() const { return ok_; }
    int DrawCalls() const { return drawCalls_; }
    // True when the context draws on the CPU (llvmpipe, softpipe, SwiftShader and the like),
    // where every shaded pixel costs the frame.
    bool SoftwareRasteriser() const { return software_; }
    static bool IsSoftwareRendererName(const std::string& glRenderer);
    // The first view the frame draws: a later view over the whole screen that paints every pixel
    // (sky or solid colour) hides all before it.
    static size_t FirstShownView(const FrameData& f);

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
        long long lastUsed = 0;
    };
    struct GpuTexture {
        unsigned tex = 0;
        uint64_t version = 0;
        long long lastUsed = 0;
    };
    // Where the 3D views draw: the screen, or the smaller target of a render scale.
    struct Target {
        int width, height;
        float scale;  // target pixels per screen pixel
    };
    // `defines` goes right after the version line, before both stages.
    unsigned Compile(const char* vs, const char* fs, const char* name, const std::string& defines = "");
    // Sets the pass's shared uniforms (camera, sun, fog, sky) on one surface program.
    void SetPassUniforms(const GlProgram& prog, const FrameData& f, const CameraView& v);
    GpuMesh& Upload(const Mesh& m);
    unsigned TextureFor(const Texture* t);
    void DrawView(const FrameData& f, const CameraView& v, const Target& t);
    static bool PaintsWholeScreen(const FrameData& f, const CameraView& v);
    bool BindSceneTarget(int width, int height);
    void ReleaseSceneTarget();
    // The sky's cube maps, baked again when its look changes (GlBackend_Sky.cpp).
    void BakeSky(const FrameData& f);
    void ReleaseSky();
    void DrawSky(const FrameData& f, const CameraView& v);
    void DrawItems(const FrameData& f, const CameraView& v, const std::vector<DrawItem>& items, bool transparent);
    void DrawParticles(const CameraView& v);
    // `regions` (screen pixels): draw only inside these.
    void DrawUi(const FrameData& f, const UiDrawList& list, const Mat4& transform, const Rect* viewport,
                bool depthTest, const std::vector<Rect>* regions = nullptr);
    // The screen's interface: kept in its own target, where only the tiles that changed are
    // drawn again, and laid over the frame where it has anything.
    void DrawOverlay(const FrameData& f);
    bool BindOverlayTarget(int width, int height);
    void ReleaseOverlayTarget();
    void CollectGarbage();

    bool gles_;
    bool ok_ = false;
    bool software_ = false;
    // The surface shader compiled once per kind (lit, unlit, water, glow, foam): with the kind fixed
    // at compile time each program carries only its own branch, which a software rasteriser would
    // otherwise run for every pixel of every kind.
    static constexpr int kSurfaceKinds = 5;
    GlProgram lit_[kSurfaceKinds];
    GlProgram sky_, skyBake_, ui_, uiSolid_, overlay_, particle_;
    unsigned emptyVao_ = 0, uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0, pVao_ = 0, pVbo_ = 0, pEbo_ = 0;
    unsigned white_ = 0;
    unsigned instanceVbo_ = 0;  // the model matrices of one pass, in drawing order
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::shared_ptr<Texture> clouds_;  // the sky's cloud cover
    unsigned skyFbo_ = 0, skyCube_[2] = {0, 0};  // the sky without clouds; what clouds add
    std::array<float, kSkyKeySize> skyKey_{};
    bool skyBaked_ = false;
    long long skyBakedFrame_ = 0;
    OverlayTiles overlayTiles_;
    unsigned overlayFbo_ = 0, overlayTex_ = 0;
    int overlayW_ = 0, overlayH_ = 0;
    std::vector<UiVertex> overlayQuads_;
    std::vector<uint32_t> overlayIndices_;
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneW_ = 0, sceneH_ = 0;
    long long frame_ = 0;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng
