// The GL backend's uniform table names real uniforms: a name the shaders do not declare would
// read location -1 and its value would silently never reach the GPU.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/systems/render/gl/GlProgram.h"
#include "engine/systems/render/gl/GlShaders.h"

using namespace eng;

TEST(GlProgram, EveryUniformOfTheTableIsDeclaredByAShader) {
    std::string all;
    for (const char* src : {glsl::kLitVertex, glsl::kLitFragment, glsl::kSkyVertex, glsl::kSkyFragment,
                            glsl::kUiVertex, glsl::kUiFragment, glsl::kParticleVertex, glsl::kParticleFragment})
        all += src;
    for (int i = 0; i < static_cast<int>(GlUniform::Count); ++i) {
        std::string name = GlProgram::Name(static_cast<GlUniform>(i));
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::regex_search(all, std::regex("uniform\\s+\\w+\\s+" + name + "\\s*;")))
            << "no shader declares it";
    }
}
