#pragma once
// GLSL sources of the GL backend, written without a #version line: the backend prepends
// "#version 330 core" (desktop) or "#version 300 es" with precision lines (GLES), and the
// bodies use only what both accept.
namespace eng::glsl {

extern const char* kLitVertex;
extern const char* kLitFragment;
extern const char* kSkyVertex;
extern const char* kSkyFragment;
extern const char* kSkyBakeVertex;
extern const char* kSkyBakeFragment;
extern const char* kUiVertex;
extern const char* kUiFragment;
extern const char* kUiSolidFragment;
extern const char* kOverlayVertex;
extern const char* kOverlayFragment;
extern const char* kParticleVertex;
extern const char* kParticleFragment;

}  // namespace eng::glsl
