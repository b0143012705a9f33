/*
 * Turns a FrameData into OpenGL calls: Render draws the camera views that can be seen, then lays
 * the interface on top. DrawView draws opaque items, sky, transparent items, particles and
 * world-space widgets in that order, because the later steps are tested against the depth the
 * opaque items wrote. Upload and TextureFor stand between the scene and the GPU: they cache by id
 * and version and stamp each use with the frame number that CollectGarbage reads. GL state is
 * shared between the steps, so the item, particle and widget passes put blending and depth writes
 * back before they return.
 */
#include "engine/systems/render/gl/GlBackend.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/systems/render/Texture.h"
#include "engine/systems/render/gl/GlShaders.h"

namespace eng {

namespace {

unsigned CompileStage(GLenum type, const std::string& src, const char* name) {
    unsigned s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader ", name, (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"), ": ", log);
    }
    return s;
}

}  // namespace

unsigned GlBackend::Compile(const char* vs, const char* fs, const char* name, const std::string& defines) {
    // GLSL wants the version line before anything else, so the defines follow it and must bring
    // their own newline, as "#define MODE 2\n" does. The ES head also sets a float precision,
    // which ES fragment shaders lack by default.
    std::string head = gles_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    head += defines;
    unsigned v = CompileStage(GL_VERTEX_SHADER, head + vs, name);
    unsigned f = CompileStage(GL_FRAGMENT_SHADER, head + fs, name);
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    // A stage that failed to compile also makes the link fail, so this one check covers both
    // stages. The id is returned even then: success is told by ok_, not by the id.
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("shader ", name, " link: ", log);
        ok_ = false;
    }
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// Looks for a known CPU renderer anywhere in the lowercased name, so "SwiftShader Device" matches
// on "swiftshader".
bool GlBackend::IsSoftwareRendererName(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swiftshader", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

// Makes the programs, layouts and buffers that live as long as the backend. A shader that fails
// does not stop construction: ok_ starts true and Compile can only lower it.
GlBackend::GlBackend(bool gles) : gles_(gles) {
    ok_ = true;
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = rendererName && IsSoftwareRendererName(rendererName);
    for (int mode = 0; mode < kSurfaceKinds; ++mode) {
        // The index is also the MODE value the shader is compiled with, so the mapping from shader
        // kind to index in DrawItems must agree with it. Uniform locations exist only in a linked
        // program, hence the lookup after the compile.
        lit_[mode].id = Compile(glsl::kLitVertex, glsl::kLitFragment, "lit", "#define MODE " + std::to_string(mode) + "\n");
        lit_[mode].LookUpUniforms();
    }
    sky_.id = Compile(glsl::kSkyVertex, glsl::kSkyFragment, "sky");
    skyBake_.id = Compile(glsl::kSkyBakeVertex, glsl::kSkyBakeFragment, "sky bake");
    uiSolid_.id = Compile(glsl::kUiVertex, glsl::kUiSolidFragment, "ui solid");
    overlay_.id = Compile(glsl::kOverlayVertex, glsl::kOverlayFragment, "overlay");
    ui_.id = Compile(glsl::kUiVertex, glsl::kUiFragment, "ui");
    particle_.id = Compile(glsl::kParticleVertex, glsl::kParticleFragment, "particle");
    for (GlProgram* p : {&sky_, &skyBake_, &ui_, &uiSolid_, &overlay_, &particle_}) p->LookUpUniforms();
    // The sky's cube maps filter across their faces' edges (always so on GLES).
    if (!gles_) glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    glGenVertexArrays(1, &emptyVao_);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiEbo_);
    // A vertex array records the element buffer bound to it, and each attribute pointer records
    // the array buffer current at that call, so both are bound before the layout is described.
    // DrawUi and DrawOverlay refill these buffers under the same ids, which keeps the layout
    // valid.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
    GLsizei us = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, us, (void*)offsetof(UiVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, threshold));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, softness));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, us, (void*)offsetof(UiVertex, outlineColor));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, us, (void*)offsetof(UiVertex, outlineThreshold));

    glGenVertexArrays(1, &pVao_);
    glGenBuffers(1, &pVbo_);
    glGenBuffers(1, &pEbo_);
    glBindVertexArray(pVao_);
    glBindBuffer(GL_ARRAY_BUFFER, pVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pEbo_);
    GLsizei ps = sizeof(ParticleVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ps, (void*)offsetof(ParticleVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ps, (void*)offsetof(ParticleVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ps, (void*)offsetof(ParticleVertex, color));
    glBindVertexArray(0);

    glGenBuffers(1, &instanceVbo_);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // One opaque white texel, which TextureFor returns for a null texture. It has no mipmaps, and
    // GL's default minifying filter needs them, so the filter is set explicitly.
    uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    clouds_ = Texture::CloudNoise(256, 8);
}

// The context has to be current here too, since everything is freed through GL calls. white_ is
// deleted on its own because it is not an entry of textures_.
GlBackend::~GlBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.tex);
    glDeleteTextures(1, &white_);
    for (const GlProgram& p : lit_) glDeleteProgram(p.id);
    for (const GlProgram* p : {&sky_, &skyBake_, &ui_, &uiSolid_, &overlay_, &particle_}) glDeleteProgram(p->id);
    for (unsigned v : {emptyVao_, uiVao_, pVao_}) glDeleteVertexArrays(1, &v);
    for (unsigned b : {uiVbo_, uiEbo_, pVbo_, pEbo_, instanceVbo_}) glDeleteBuffers(1, &b);
    ReleaseSceneTarget();
    ReleaseSky();
    ReleaseOverlayTarget();
}

void GlBackend::ReleaseSceneTarget() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    for (unsigned rb : {sceneColor_, sceneDepth_})
        if (rb) glDeleteRenderbuffers(1, &rb);
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    sceneW_ = sceneH_ = 0;
}

// Leaves the target bound and returns true, or leaves the screen bound and returns false. Storage
// is kept between frames and rebuilt when the size differs; after a failure nothing is kept, so
// the next call tries again.
bool GlBackend::BindSceneTarget(int w, int h) {
    if (sceneFbo_ && (sceneW_ != w || sceneH_ != h)) ReleaseSceneTarget();
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenRenderbuffers(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        sceneW_ = w;
        sceneH_ = h;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("render scale: no off-screen target of ", w, "x", h, "; drawing at full size");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            ReleaseSceneTarget();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    return true;
}

// Uploads a mesh when it is new or its version has changed. A cache hit binds nothing, so the
// caller binds g.vao itself. The reference survives the adding of other meshes, as unordered_map
// does not move its elements, but not the erasing of this one in CollectGarbage.
GlBackend::GpuMesh& GlBackend::Upload(const Mesh& m) {
    GpuMesh& g = meshes_[m.Id()];
    g.lastUsed = frame_;
    // The vao test catches a new entry whose mesh is at version 0, the same as the stored default.
    if (g.version == m.Version() && g.vao) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        GLsizei s = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, (void*)offsetof(Vertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, (void*)offsetof(Vertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, (void*)offsetof(Vertex, uv));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, s, (void*)offsetof(Vertex, color));
        // Attributes 4 to 7 take the four columns of the model matrix and advance once per
        // instance. Their pointers are set in DrawItems, as they differ for each run.
        for (int c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribDivisor(4 + c, 1);
        }
    } else {
        // The vertex array brings its element buffer back with it; the array buffer binding is not
        // part of its state and is restored separately.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, m.vertices.size() * sizeof(Vertex), m.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m.indices.size() * sizeof(uint32_t), m.indices.data(), GL_STATIC_DRAW);
    g.version = m.Version();
    return g;
}

// A cache hit binds nothing, so callers bind the returned id. Wrap and filter modes are applied
// only during an upload: a changed repeat or smooth has no effect until the version changes too.
unsigned GlBackend::TextureFor(const Texture* t) {
    if (!t) return white_;
    GpuTexture& g = textures_[t->Id()];
    g.lastUsed = frame_;
    if (g.tex && g.version == t->Version()) return g.tex;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    // Rows are tightly packed. With GL's default alignment of 4, an R8 texture 5 texels wide would
    // be read at 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = t->GetFormat() == Texture::Format::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t->Width(), t->Height(), 0, r8 ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, t->Pixels().data());
    GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t->smooth && !r8) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t->smooth || r8 ? GL_LINEAR : GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->smooth || r8 ? GL_LINEAR : GL_NEAREST);
    g.version = t->Version();
    return g.tex;
}

void GlBackend::Render(const FrameData& f) {
    ++frame_;
    drawCalls_ = 0;
    width_ = f.width;
    height_ = f.height;
    // Baked before the viewport, scissor and masks are set, so those hold for the views whatever
    // the baking did to them.
    if (f.sky && !f.views.empty()) BakeSky(f);
    glViewport(0, 0, f.width, f.height);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor and the write masks, so all of them are opened before the frame is
    // cleared.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // A view over the whole screen that paints every pixel (sky or solid colour) hides every
    // view before it, and a clear of the frame would only be written over: drawing starts there.
    const size_t first = FirstShownView(f);
    // FirstShownView also answers 0 when no view paints the whole screen, so the view it names is
    // tested again here.
    const bool painted = !f.views.empty() && PaintsWholeScreen(f, f.views[first]);
    // Below full scale the 3D views draw into a smaller target that is then stretched over the
    // whole screen (so the screen needs no clear of its own); the interface is drawn afterwards
    // at the screen's own resolution.
    float scale = std::clamp(f.renderScale, 0.5f, 1.0f);
    Target target{f.width, f.height, 1.0f};
    if (scale < 0.999f && !f.views.empty()) {
        // At 1280x720 a render scale of 0.75 gives 960x540, and one of 0.25 is clamped to 0.5 and
        // gives 640x360.
        int sw = std::max(1, int(std::lround(f.width * scale))), sh = std::max(1, int(std::lround(f.height * scale)));
        if (BindSceneTarget(sw, sh)) {
            // The scale is taken back from the rounded width, so that a full-width rectangle ends
            // at the target's edge: 1366 at 0.7 gives 956 pixels and a scale of about 0.69985.
            target = {sw, sh, float(sw) / float(std::max(1, f.width))};
            glViewport(0, 0, sw, sh);
        }
    }
    if (!painted) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (size_t i = first; i < f.views.size(); ++i) DrawView(f, f.views[i], target);
    if (target.scale < 1.0f) {
        // Blits obey the scissor as well. Only colour is copied: linear filtering is not allowed
        // for depth, and the interface is drawn without a depth test.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, f.width, f.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, f.width, f.height);
    DrawOverlay(f);
    if (frame_ % 120 == 0) CollectGarbage();
}

// A skybox view counts even when no sky is baked, since DrawView then clears it to the fog colour.
// DepthOnly and Nothing let earlier colours show through, so they do not count at any size.
bool GlBackend::PaintsWholeScreen(const FrameData& f, const CameraView& v) {
    const Rect& r = v.visibleRect;
    bool whole = r.x <= 0 && r.y <= 0 && r.XMax() >= float(f.width) && r.YMax() >= float(f.height);
    return whole && (v.clear == CameraClear::Skybox || v.clear == CameraClear::SolidColor);
}

// The last match wins. With a whole-screen skybox at 1, a whole-screen solid colour at 2 and a
// half-screen view at 3, the answer is 2, and views 2 and 3 are drawn.
size_t GlBackend::FirstShownView(const FrameData& f) {
    size_t first = 0;
    for (size_t i = 0; i < f.views.size(); ++i)
        if (PaintsWholeScreen(f, f.views[i])) first = i;
    return first;
}

void GlBackend::DrawView(const FrameData& f, const CameraView& v, const Target& t) {
    // Scales screen pixels to target pixels and rounds to the nearest, also below zero: at scale
    // 0.75, 101 becomes 76 and -5 becomes -4, where a plain cast after adding the half would give
    // -3.
    auto px = [&t](float f) { return int(std::floor(f * t.scale + 0.5f)); };
    int sx = px(v.visibleRect.x), sy = px(v.visibleRect.y), sw = px(v.visibleRect.w), sh = px(v.visibleRect.h);
    if (sw <= 0 || sh <= 0) return;
    // The viewport may start off screen; the scissor keeps drawing on it.
    glViewport(px(v.pixelRect.x), px(v.pixelRect.y), px(v.pixelRect.w), px(v.pixelRect.h));
    // No scissor for a view over the whole target: after a resize some drivers clip the
    // scissor box to the old size.
    if (sx <= 0 && sy <= 0 && sw >= t.width && sh >= t.height) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(sx, sy, sw, sh);
    }
    // Depth clears do nothing while depth writes are off. The clears below are confined by the
    // scissor, so a view over part of the screen leaves the rest alone.
    glDepthMask(GL_TRUE);
    bool sky = false;
    switch (v.clear) {
        case CameraClear::Skybox:
            if (f.sky && skyBaked_) {
                // The sky comes after the opaque geometry, behind the depth test.
                glClear(GL_DEPTH_BUFFER_BIT);
                sky = true;
            } else {
                glClearColor(f.fogColor.r, f.fogColor.g, f.fogColor.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            break;
        case CameraClear::SolidColor:
            glClearColor(v.background.r, v.background.g, v.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawItems(f, v, v.opaque, false);
    if (sky) DrawSky(f, v);
    DrawItems(f, v, v.transparent, true);
    DrawParticles(v);
    Mat4 vp = v.projection * v.view;
    // Kept in target pixels, because DrawUi hands it to glScissor without scaling.
    Rect clip{float(sx), float(sy), float(sw), float(sh)};
    for (const UiDrawList* l : v.worldUi) {
        // The same list for every camera; the transform differs per camera.
        DrawUi(f, *l, vp * l->canvasToWorld, &clip, true);
    }
    glDisable(GL_SCISSOR_TEST);
}

// glUniform calls act on the program in use, so prog must already be current. The values stay in
// the program until set again, which is why DrawItems needs this once per program in each pass.
void GlBackend::SetPassUniforms(const GlProgram& prog, const FrameData& f, const CameraView& v) {
    Mat4 vp = v.projection * v.view;
    glUniformMatrix4fv(prog[GlUniform::ViewProj], 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(prog[GlUniform::CamPos], 1, glm::value_ptr(v.position));
    Vec3 toSun = f.hasSun ? glm::normalize(f.toSun) : Vec3(0, 1, 0);
    glUniform3fv(prog[GlUniform::ToSun], 1, glm::value_ptr(toSun));
    Color sc = f.hasSun ? f.sunColor : Color::Black();
    glUniform3f(prog[GlUniform::SunColor], sc.r, sc.g, sc.b);
    glUniform3f(prog[GlUniform::Ambient], f.ambient.r, f.ambient.g, f.ambient.b);
    glUniform4f(prog[GlUniform::Fog], f.fogColor.r, f.fogColor.g, f.fogColor.b, f.fog ? f.fogDensity : 0.0f);
    glUniform1f(prog[GlUniform::Time], f.time);
    Color top = f.sky ? f.sky->GetColor("_SkyTint", f.sky->color) : f.fogColor;
    Color hor = f.sky ? f.sky->GetColor("_HorizonColor", f.fogColor) : f.fogColor;
    glUniform3f(prog[GlUniform::SkyTop], top.r, top.g, top.b);
    glUniform3f(prog[GlUniform::SkyHorizon], hor.r, hor.g, hor.b);
    Color sea = v.water ? Material::FarWater(*v.water, f.fogColor) : f.fogColor;
    glUniform3f(prog[GlUniform::SeaFar], sea.r, sea.g, sea.b);
    glUniform1i(prog[GlUniform::Tex], 0);
}

// Draws the items in list order and merges neighbours only: meshes A A B A with one material
// become three calls of 2, 1 and 1 instances. The order is kept because blended items depend on
// it. Each item needs a material and a mesh, as both are dereferenced.
void GlBackend::DrawItems(const FrameData& f, const CameraView& v, const std::vector<DrawItem>& items,
                          bool transparent) {
    if (items.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    // Front faces wind clockwise here, the reverse of GL's default; with the default, culling
    // would remove the wrong side.
    glFrontFace(GL_CW);
    // Transparent items are tested against depth but do not write it, so they cannot block what is
    // blended after them.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    // Every model matrix of the pass in one buffer; runs of the same mesh and material draw
    // as one instanced call.
    std::vector<Mat4> models;
    models.reserve(items.size());
    for (const DrawItem& it : items) models.push_back(it.model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, models.size() * sizeof(Mat4), models.data(), GL_STREAM_DRAW);
    const Material* current = nullptr;
    const GlProgram* prog = nullptr;
    bool passSet[kSurfaceKinds] = {};
    for (size_t i = 0; i < items.size();) {
        const DrawItem& it = items[i];
        size_t run = 1;
        while (i + run < items.size() && items[i + run].material == it.material && items[i + run].mesh == it.mesh &&
               items[i + run].subMesh == it.subMesh)
            ++run;
        const Material& m = *it.material;
        if (&m != current) {
            current = &m;
            int mode = m.shader == ShaderKind::Unlit ? 1 : m.shader == ShaderKind::Water ? 2
                     : m.shader == ShaderKind::Glow ? 3 : m.shader == ShaderKind::Foam ? 4 : 0;
            if (&lit_[mode] != prog) {
                prog = &lit_[mode];
                glUseProgram(prog->id);
                if (!passSet[mode]) {
                    SetPassUniforms(*prog, f, v);
                    passSet[mode] = true;
                }
            }
            glUniform4f((*prog)[GlUniform::Color], m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3f((*prog)[GlUniform::Emission], m.emission.r, m.emission.g, m.emission.b);
            glUniform2f((*prog)[GlUniform::Tiling], m.tiling.x, m.tiling.y);
            glUniform1f((*prog)[GlUniform::Specular], m.specular);
            glUniform1f((*prog)[GlUniform::WaveHeight], m.GetFloat("_WaveHeight", 0.6f));
            glUniform1f((*prog)[GlUniform::WaveSpeed], m.GetFloat("_WaveSpeed", 1.0f));
            glUniform1f((*prog)[GlUniform::Pulse], m.GetFloat("_PulseSpeed", 3.0f));
            glUniform1f((*prog)[GlUniform::Rim], m.GetFloat("_RimPower", 0.0f));
            glBindTexture(GL_TEXTURE_2D, TextureFor(m.texture.get()));
            if (m.doubleSided) glDisable(GL_CULL_FACE);
            else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
            if (m.blend == BlendMode::Opaque) glDisable(GL_BLEND);
            else {
                glEnable(GL_BLEND);
                if (m.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
        }
        GpuMesh& g = Upload(*it.mesh);
        SubMesh sm = it.mesh->GetSubMesh(it.subMesh);
        if (sm.indexCount > 0) {
            glBindVertexArray(g.vao);
            // Upload may have left the mesh's own buffer bound, and an attribute pointer records
            // whichever array buffer is current.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // GL 3.3 has no base instance, so the run's first matrix is chosen by moving the
            // pointers. With 64-byte matrices and 16-byte columns, column 1 of a run starting at
            // item 3 lies at 3 * 64 + 16 = 208.
            for (int c = 0; c < 4; ++c)
                glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                      (void*)(i * sizeof(Mat4) + c * sizeof(Vec4)));
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                                    (void*)(uintptr_t(sm.firstIndex) * sizeof(uint32_t)), GLsizei(run));
            ++drawCalls_;
        }
        i += run;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Frees what has gone unused for more than 600 frames. Render calls this every 120 frames, so a
// mesh last used in frame 100 survives the check at 600 and goes at 720. If it is needed again,
// Upload makes a new copy.
void GlBackend::CollectGarbage() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            glDeleteTextures(1, &it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
