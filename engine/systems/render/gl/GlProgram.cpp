/*
 * Ties each GlUniform to its shader name through one table, indexed by the enum's value both to
 * find locations and to answer Name.
 */
#include "engine/systems/render/gl/GlProgram.h"

#include <epoxy/gl.h>

namespace eng {

namespace {
// In the order of GlUniform.
constexpr const char* kNames[] = {
    "uAmbient",
    "uAtlas",
    "uCamPos",
    "uCloudTex",
    "uClouds",
    "uColor",
    "uEmission",
    "uFaceCentre",
    "uFaceS",
    "uFaceT",
    "uFog",
    "uGround",
    "uHorizon",
    "uInvViewProj",
    "uPulse",
    "uRim",
    "uRotation",
    "uSea",
    "uSeaFar",
    "uSkyBase",
    "uSkyCloud",
    "uSkyHorizon",
    "uSkyTop",
    "uSpecular",
    "uSunColor",
    "uSunSize",
    "uTex",
    "uTiling",
    "uTime",
    "uToSun",
    "uTop",
    "uTransform",
    "uViewProj",
    "uWaveHeight",
    "uWaveSpeed",
};
// A missing or extra name stops the build here; two swapped names do not, and would send values to
// the wrong uniforms.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(GlUniform::Count));
}  // namespace

void GlProgram::LookUpUniforms() {
    // An id of 0 fills the table with -1, so setting those uniforms does nothing.
    for (int i = 0; i < static_cast<int>(GlUniform::Count); ++i)
        locations_[i] = id ? glGetUniformLocation(id, kNames[i]) : -1;
}

const char* GlProgram::Name(GlUniform u) { return kNames[static_cast<int>(u)]; }

}  // namespace eng
