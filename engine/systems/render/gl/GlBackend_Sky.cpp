// The GL backend's sky: baked into two cube maps whenever its look changes, then drawn behind
// the opaque geometry with a lookup per pixel.
//
// The sky's colour is a sum of what depends only on the direction and the look (the gradient,
// the sun, the haze at the horizon) and the cloud cover times a weight that also depends only on
// the direction and the look; the cover alone turns and drifts with time. So the bake keeps the
// first part in one cube map and the weight in the other, and a frame pays one cloud lookup on
// top of two cube lookups, not the powers, exponentials and the sun per pixel.
#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "engine/systems/render/Material.h"
#include "engine/systems/render/Texture.h"
#include "engine/systems/render/gl/GlBackend.h"

namespace eng {

namespace {

// What the bake depends on, in a fixed order.
std::array<float, GlBackend::kSkyKeySize> SkyKey(const FrameData& f) {
    const Material& m = *f.sky;
    Color top = m.GetColor("_SkyTint", m.color), hor = m.GetColor("_HorizonColor", f.fogColor),
          ground = m.GetColor("_GroundColor", {0.2f, 0.3f, 0.4f, 1});
    Vec3 toSun = f.hasSun ? f.toSun : Vec3(0, 1, 0);
    Color sun = f.hasSun ? f.sunColor : Color(0, 0, 0, 1);
    return {top.r, top.g, top.b, hor.r, hor.g, hor.b, ground.r, ground.g, ground.b, toSun.x, toSun.y, toSun.z,
            sun.r, sun.g, sun.b, m.GetFloat("_SunSize", 0.04f), f.fogColor.r, f.fogColor.g, f.fogColor.b,
            f.fog ? 1.0f : 0.0f};
}

// The faces in GL's order (+x, -x, +y, -y, +z, -z): the direction at the face's centre and the
// directions its texture's s and t run along, as GL picks a face and its texel for a direction.
struct Face {
    Vec3 centre, s, t;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};

}  // namespace

void GlBackend::ReleaseSky() {
    if (skyFbo_) glDeleteFramebuffers(1, &skyFbo_);
    glDeleteTextures(2, skyCube_);
    skyFbo_ = skyCube_[0] = skyCube_[1] = 0;
    skyBaked_ = false;
}

// Runs before the frame binds its targets (it leaves the screen bound).
void GlBackend::BakeSky(const FrameData& f) {
    auto key = SkyKey(f);
    if (skyBaked_ && key == skyKey_) return;
    // A sky that changes every frame (a day passing) is baked again every few frames only.
    if (skyBaked_ && frame_ - skyBakedFrame_ < kSkyRebakeFrames) return;
    if (!skyFbo_) {
        glGenFramebuffers(1, &skyFbo_);
        glGenTextures(2, skyCube_);
        for (unsigned cube : skyCube_) {
            glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
            for (int face = 0; face < 6; ++face)
                glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, kSkyFace, kSkyFace, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
                glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, skyFbo_);
    const GLenum outputs[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, outputs);  // the bake target's own state
    glViewport(0, 0, kSkyFace, kSkyFace);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyBake_.id);
    glUniform3f(skyBake_[GlUniform::Top], key[0], key[1], key[2]);
    glUniform3f(skyBake_[GlUniform::Horizon], key[3], key[4], key[5]);
    glUniform3f(skyBake_[GlUniform::Ground], key[6], key[7], key[8]);
    glUniform3f(skyBake_[GlUniform::ToSun], key[9], key[10], key[11]);
    glUniform3f(skyBake_[GlUniform::SunColor], key[12], key[13], key[14]);
    glUniform1f(skyBake_[GlUniform::SunSize], key[15] * 25.0f);
    glUniform4f(skyBake_[GlUniform::Fog], key[16], key[17], key[18], key[19]);
    glBindVertexArray(emptyVao_);
    for (int face = 0; face < 6; ++face) {
        for (int i = 0; i < 2; ++i)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face,
                                   skyCube_[i], 0);
        glUniform3fv(skyBake_[GlUniform::FaceCentre], 1, glm::value_ptr(kFaces[face].centre));
        glUniform3fv(skyBake_[GlUniform::FaceS], 1, glm::value_ptr(kFaces[face].s));
        glUniform3fv(skyBake_[GlUniform::FaceT], 1, glm::value_ptr(kFaces[face].t));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls_;
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    skyKey_ = key;
    skyBaked_ = complete;
    skyBakedFrame_ = frame_;
}

void GlBackend::DrawSky(const FrameData& f, const CameraView& v) {
    if (!skyBaked_) return;
    const Material& m = *f.sky;
    // At depth 1 with LEQUAL: only the pixels that no opaque surface covered.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky_.id);
    Mat4 inv = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(sky_[GlUniform::InvViewProj], 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(sky_[GlUniform::CamPos], 1, glm::value_ptr(v.position));
    float rot = glm::radians(m.GetFloat("_Rotation", 0));
    glUniform2f(sky_[GlUniform::Rotation], std::cos(rot), std::sin(rot));
    glUniform1f(sky_[GlUniform::Clouds], m.GetFloat("_CloudAmount", 0.5f));
    glUniform4f(sky_[GlUniform::Fog], f.fogColor.r, f.fogColor.g, f.fogColor.b, f.fog ? 1.0f : 0.0f);
    Color sea = v.water ? Material::FarWater(*v.water, f.fogColor) : Color(0, 0, 0, 0);
    glUniform4f(sky_[GlUniform::Sea], sea.r, sea.g, sea.b, v.water ? 1.0f : 0.0f);
    glUniform1f(sky_[GlUniform::Time], f.time);
    glUniform1i(sky_[GlUniform::CloudTex], 0);
    glUniform1i(sky_[GlUniform::SkyBase], 1);
    glUniform1i(sky_[GlUniform::SkyCloud], 2);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(clouds_.get()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube_[0]);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube_[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

}  // namespace eng
