// The GL backend's particles, widget lists and pixel read-back.
#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/systems/render/gl/GlBackend.h"

namespace eng {

// Draws each batch of the view with its own upload and draw call. Depth writes are off so that one
// soft quad can't hide another behind it, while the depth test stays as the caller left it.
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
        // Additive colour sums the same in any order; the other mode depends on drawing order. Its
        // separate alpha factors build up coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
        // where the colour factors would give 0.5.
        if (b.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Four vertices make a quad, cut into triangles 0,1,2 and 0,2,3; the next quad uses 4,5,6
        // and 4,6,7. A remainder of fewer than four gets no indices.
        size_t quads = b.vertices.size() / 4;
        idx.clear();
        for (uint32_t q = 0; q < quads; ++q)
            idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBindBuffer(GL_ARRAY_BUFFER, pVbo_);
        glBufferData(GL_ARRAY_BUFFER, b.vertices.size() * sizeof(ParticleVertex), b.vertices.data(), GL_STREAM_DRAW);
        // The element buffer binding belongs to the bound vertex array, so pVao_ must be bound by
        // now.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(idx.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    // A depth clear obeys this mask too, so it must be on again before the next one.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlBackend::DrawUi(const FrameData& f, const UiDrawList& list, const Mat4& transform, const Rect* viewport,
                       bool depthTest) {
    if (list.Empty()) return;
    glUseProgram(ui_.id);
    glUniformMatrix4fv(ui_[GlUniform::Transform], 1, GL_FALSE, glm::value_ptr(transform));
    glUniform1i(ui_[GlUniform::Atlas], 0);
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
    for (auto& c : list.commands) {
        if (c.indexCount == 0) continue;
        // A negative width means the command has no clip of its own; a width of 0 still clips and
        // shows nothing. A negative height becomes 0, because glScissor rejects negative sizes and
        // would leave the previous box in force.
        if (c.clip.w >= 0 && !list.worldSpace) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(int(c.clip.x), int(c.clip.y), int(std::max(0.0f, c.clip.w)), int(std::max(0.0f, c.clip.h)));
        } else if (viewport) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(int(viewport->x), int(viewport->y), int(viewport->w), int(viewport->h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an element buffer bound, the pointer is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       (void*)(uintptr_t(c.firstIndex) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Reads the bound framebuffer at the backend's stored size. On false, width and height are already
// set but rgba is untouched.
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
    for (int y = 0; y < height; ++y)
        std::copy(raw.begin() + y * row, raw.begin() + (y + 1) * row, rgba.begin() + (height - 1 - y) * row);
    // Blending can leave any alpha in the framebuffer, so the image is made opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace eng
