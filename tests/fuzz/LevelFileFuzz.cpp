// Fuzzes the level loader: a level file from anywhere is parsed, checked against the course
// templates' field descriptions and, when it passes, turned into a level descriptor (field values
// applied to template copies). Nothing may crash, overflow or run away, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"

using namespace game;

namespace {
eng::Engine* g_engine = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(static_cast<eng::LogLevel>(4));  // rejected files log by design
    g_engine = new eng::Engine();  // the course templates live in its template holder
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelFile lf;
    std::string error;
    if (!LevelFile::Parse(text, "fuzz.json", lf, error)) return 0;
    if (!game::ValidateLevel(lf, error)) return 0;
    eng::Scene& scene = *g_engine->Scenes().Active();
    if (eng::GameObject* desc = game::BuildLevelDescriptor(scene, lf, error)) eng::DestroyImmediate(desc);
    scene.Compact();
    return 0;
}
