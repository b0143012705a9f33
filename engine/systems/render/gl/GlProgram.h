#pragma once
// GlProgram: a linked shader program and the locations of its uniforms, looked up once when the
// program is made. A draw names a uniform by its GlUniform and reads the location from the
// program's table: no lookup, no hashing and no string per draw. A uniform the program does not
// use reads -1, which GL ignores.
#include <array>

namespace eng {

// Every uniform of the backend's shaders (GlShaders.cpp), as `u` + the name.
enum class GlUniform : int {
    Ambient,
    Atlas,
    CamPos,
    CloudTex,
    Clouds,
    Color,
    Emission,
    FaceCentre,
    FaceS,
    FaceT,
    Fog,
    Ground,
    Horizon,
    InvViewProj,
    Pulse,
    Rim,
    Rotation,
    Sea,
    SeaFar,
    SkyBase,
    SkyCloud,
    SkyHorizon,
    SkyTop,
    Specular,
    SunColor,
    SunSize,
    Tex,
    Tiling,
    Time,
    ToSun,
    Top,
    Transform,
    ViewProj,
    WaveHeight,
    WaveSpeed,
    Count
};

class GlProgram {
public:
    unsigned id = 0;

    // Fills the table from the linked program `id`.
    void LookUpUniforms();
    int operator[](GlUniform u) const { return locations_[static_cast<int>(u)]; }
    // The uniform's name in the shaders ("uViewProj").
    static const char* Name(GlUniform u);

private:
    std::array<int, static_cast<int>(GlUniform::Count)> locations_{};
};

}  // namespace eng
