/*
 * Finds the sun by searching the active scene before the persistent one; the first enabled light
 * wins, whatever its intensity.
 */
#include "engine/systems/render/Light.h"

#include "engine/base/Misuse.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Scene.h"

namespace eng {

Vec3 Light::Direction() const { return glm::normalize(transform().Forward()); }

Light* Light::Sun() {
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "Light::Sun() with no engine running")) return nullptr;
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        // There may be no active scene, in which case the persistent one is still searched.
        if (!s) continue;
        for (auto* l : s->Running<Light>())
            if (l->enabled()) return l;
    }
    return nullptr;
}

void Light::Describe(ClassInfo<Light>& c) {
    c.Field("color", &Light::color);
    c.Field("intensity", &Light::intensity);
}

}  // namespace eng
