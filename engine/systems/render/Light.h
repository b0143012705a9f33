#pragma once
// Light: the directional sun. It shines along its object's forward (+z) direction. The first
// enabled, shown light lights the scene.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;

    Vec3 Direction() const;  // the way the light travels
    static Light* Sun();     // the light that lights the active scene, or nullptr

    static void Describe(ClassInfo<Light>& c);
};

}  // namespace eng
