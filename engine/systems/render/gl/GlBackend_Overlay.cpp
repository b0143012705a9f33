// The GL backend's particles, widget lists, the interface's own target and pixel read-back.
#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/systems/render/Texture.h"
#include "engine/systems/render/gl/GlBackend.h"

namespace eng {

// Draws each batch as quads of four vertices. The depth test stays as DrawView set it, so solid
// geometry hides particles, but with depth writes off they do not hide one another.
void GlBackend::DrawParticles(const CameraView& v) {
    if (v.particles.empty()) return;
    glUseProgram(particle_.id);
    Mat4 vp = v.projection * v.view;
    glUniformMatrix4fv(particle_[GlUniform::ViewProj], 1, GL_FALSE, glm::value_ptr(vp));
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(pVao_);
    std::vector<uint32_t> idx;
    for (auto& b : v.particles) {
        if (b.vertices.empty()) continue;
        if (b.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Whole quads only: up to three leftover vertices are ignored. Each quad becomes two
        // triangles sharing its first and third corners, so the second quad yields 4 5 6 and 4 6
        // 7.
        size_t quads = b.vertices.size() / 4;
        idx.clear();
        for (uint32_t q = 0; q < quads; ++q)
            idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBindBuffer(GL_ARRAY_BUFFER, pVbo_);
        glBufferData(GL_ARRAY_BUFFER, b.vertices.size() * sizeof(ParticleVertex), b.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(idx.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the whole list once for each region, in command order so that overlaps come out right.
// Regions must not overlap one another, or translucent widgets would be blended twice there. It
// draws into whatever framebuffer is bound.
void GlBackend::DrawUi(const FrameData& f, const UiDrawList& list, const Mat4& transform, const Rect* viewport,
                       bool depthTest, const std::vector<Rect>* regions) {
    if (list.Empty()) return;
    // Uniforms belong to a program, so both get the transform now and the loop can switch between
    // them freely. ui_ comes second and stays in use, which is what current starts from.
    glUseProgram(uiSolid_.id);
    glUniformMatrix4fv(uiSolid_[GlUniform::Transform], 1, GL_FALSE, glm::value_ptr(transform));
    glUseProgram(ui_.id);
    glUniformMatrix4fv(ui_[GlUniform::Transform], 1, GL_FALSE, glm::value_ptr(transform));
    glUniform1i(ui_[GlUniform::Atlas], 0);
    const GlProgram* current = &ui_;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(f.uiAtlas));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(UiVertex), list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);
    const Rect everything{-1e9f, -1e9f, 2e9f, 2e9f};
    const std::vector<Rect> whole{everything};
    for (const Rect& region : regions ? *regions : whole) {
        for (auto& c : list.commands) {
            if (c.indexCount == 0) continue;
            // A command's own clip counts only in screen lists and when its width is not negative;
            // otherwise the view's rectangle applies, if there is one. A clip from x 100 to 300 in
            // a region from 64 to 128 leaves 100 to 128.
            Rect clip = c.clip.w >= 0 && !list.worldSpace ? c.clip : viewport ? *viewport : everything;
            clip = clip.Intersect(region);
            if (clip.w <= 0 || clip.h <= 0) continue;
            // Solid rectangles skip the atlas and its edge.
            const GlProgram* prog = c.solid ? &uiSolid_ : &ui_;
            if (prog != current) {
                current = prog;
                glUseProgram(prog->id);
            }
            // Recognises a clip that is still practically unlimited, with bounds looser than the
            // exact values of everything, and draws it without a scissor.
            if (clip.x <= -1e8f && clip.w >= 1e9f) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                glEnable(GL_SCISSOR_TEST);
                glScissor(int(clip.x), int(clip.y), int(std::max(0.0f, clip.w)), int(std::max(0.0f, clip.h)));
            }
            glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                           (void*)(uintptr_t(c.firstIndex) * sizeof(uint32_t)));
            ++drawCalls_;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlBackend::ReleaseOverlayTarget() {
    if (overlayFbo_) glDeleteFramebuffers(1, &overlayFbo_);
    if (overlayTex_) glDeleteTextures(1, &overlayTex_);
    overlayFbo_ = overlayTex_ = 0;
    overlayW_ = overlayH_ = 0;
}

// Keeps the target between frames and rebuilds it when the size differs. On failure the screen is
// left bound, so DrawOverlay can draw straight onto it.
bool GlBackend::BindOverlayTarget(int w, int h) {
    if (overlayFbo_ && (overlayW_ != w || overlayH_ != h)) ReleaseOverlayTarget();
    if (!overlayFbo_) {
        glGenFramebuffers(1, &overlayFbo_);
        glGenTextures(1, &overlayTex_);
        glBindTexture(GL_TEXTURE_2D, overlayTex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Laid over the screen pixel for pixel: never filtered, so the interface stays sharp.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, overlayFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, overlayTex_, 0);
        overlayW_ = w;
        overlayH_ = h;
        // The new texture's contents are undefined, so no tile drawn earlier may count as up to
        // date.
        overlayTiles_.Invalidate();
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            ReleaseOverlayTarget();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, overlayFbo_);
    return true;
}

// An empty list still goes through while tiles are covered, so that widgets which have just
// vanished are cleared from the target. Past that first check, each way out leaves the screen
// bound.
void GlBackend::DrawOverlay(const FrameData& f) {
    const UiDrawList& list = f.overlay;
    if (list.Empty() && overlayTiles_.Covered().empty()) return;
    if (!BindOverlayTarget(f.width, f.height)) {
        // No target to keep it in: the interface is drawn straight onto the frame.
        DrawUi(f, list, list.transform, nullptr, false);
        return;
    }
    // The id sits above the version: id 3 at version 5 gives 12884901893. A new atlas version
    // therefore changes the number even when the widget list is the same.
    uint64_t atlas = f.uiAtlas ? (f.uiAtlas->Id() << 32) ^ f.uiAtlas->Version() : 0;
    // Has to follow BindOverlayTarget, which may invalidate the tiles, and to come before Changed
    // and Covered are read.
    overlayTiles_.Update(list, f.width, f.height, atlas);
    // The changed tiles: cleared to nothing, then every widget drawn again inside them only. The
    // target keeps colour multiplied by alpha (the blend's alpha adds like coverage).
    const std::vector<Rect>& changed = overlayTiles_.Changed();
    if (!changed.empty()) {
        glViewport(0, 0, f.width, f.height);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        for (const Rect& r : changed) {
            // Tile coordinates go to glScissor unflipped, so they count from the lower left
            // corner.
            glScissor(int(r.x), int(r.y), int(r.w), int(r.h));
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        DrawUi(f, list, list.transform, nullptr, false, &changed);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Laid over the frame where the interface has anything.
    const std::vector<Rect>& covered = overlayTiles_.Covered();
    if (covered.empty()) return;
    overlayQuads_.clear();
    overlayIndices_.clear();
    const Vec2 size{float(f.width), float(f.height)};
    for (const Rect& r : covered) {
        uint32_t base = uint32_t(overlayQuads_.size());
        // A corner divided by the screen size is its texture coordinate: at 1280x720, (320, 180)
        // becomes (0.25, 0.25).
        for (Vec2 p : {r.Min(), Vec2(r.x, r.YMax()), r.Max(), Vec2(r.XMax(), r.y)})
            overlayQuads_.push_back({p, p / size});
        overlayIndices_.insert(overlayIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glViewport(0, 0, f.width, f.height);
    glUseProgram(overlay_.id);
    glUniformMatrix4fv(overlay_[GlUniform::Transform], 1, GL_FALSE, glm::value_ptr(list.transform));
    glUniform1i(overlay_[GlUniform::Tex], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, overlayTex_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The stored colour is already multiplied by alpha, so it is added unscaled. Full red at alpha
    // 0.5 is kept as 0.5 and added to half of the frame's colour; GL_SRC_ALPHA would dim it to
    // 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, overlayQuads_.size() * sizeof(UiVertex), overlayQuads_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_.size() * sizeof(uint32_t), overlayIndices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(overlayIndices_.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    glDisable(GL_BLEND);
}

// Reads the bound framebuffer at the size of the last Render. Before the first one that size is 0,
// and the call returns false with rgba untouched.
bool GlBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    width = width_;
    height = height_;
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    // GL rows run bottom first; PNG rows top first.
    size_t row = size_t(width) * 4;
    // With a height of 3, GL row 0 goes to image row 2 and row 1 stays in the middle.
    for (int y = 0; y < height; ++y)
        std::copy(raw.begin() + y * row, raw.begin() + (y + 1) * row, rgba.begin() + (height - 1 - y) * row);
    // Blending leaves varying alpha in the frame, which would make the saved picture partly
    // see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace eng
