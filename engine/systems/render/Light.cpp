#include "engine/systems/render/Light.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace eng {

Vec3 Light::Direction() const { return glm::normalize(transform().Forward()); }

Light* Light::Sun() {
    if (!Engine::HasCurrent()) return nullptr;
    auto& scenes = Engine::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (auto* l : s->Running<Light>())
            if (l->enabled()) return l;
    }
    return nullptr;
}

}  // namespace eng
