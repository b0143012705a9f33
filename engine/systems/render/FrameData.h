#pragma once
// FrameData: everything one frame draws, collected from the scene by the Renderer and handed to
// a backend. Pointers stay valid for the frame only.
#include <vector>

#include "engine/base/Math.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Material.h"
#include "engine/base/Mesh.h"
#include "engine/base/Rect.h"
#include "engine/systems/render/UiDrawList.h"

namespace eng {

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    Mat4 model{1};
    float distance = 0;  // from the camera, for sorting
    float runDistance = 0;  // opaque: the nearest distance among the items of its mesh and material
};

struct ParticleVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Vec4 color{1};
};

// Camera-facing quads (four vertices each) of one blend mode.
struct ParticleBatch {
    BlendMode blend = BlendMode::Transparent;
    std::vector<ParticleVertex> vertices;
};

struct CameraView {
    Mat4 view{1}, projection{1};
    Vec3 position{0};
    Rect pixelRect;    // the projection's rectangle, maybe past the screen's edges
    Rect visibleRect;  // the part on the screen
    CameraClear clear = CameraClear::Skybox;
    Color background;
    float farClip = 1000;
    std::vector<DrawItem> opaque, transparent;
    std::vector<ParticleBatch> particles;
    std::vector<const UiDrawList*> worldUi;
    const Material* water = nullptr;  // the first water surface drawn: the sky's sea below the horizon
};

struct FrameData {
    int width = 1280, height = 720;
    float time = 0;
    bool hasSun = false;
    Vec3 toSun{0, 1, 0};
    Color sunColor = Color::White();
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogDensity = 0;
    const Material* sky = nullptr;
    float renderScale = 1;  // 0.5..1: the 3D views' resolution against the screen's
    std::vector<CameraView> views;
    UiDrawList overlay;  // screen pixels, origin bottom-left
    const Texture* uiAtlas = nullptr;
};

}  // namespace eng
