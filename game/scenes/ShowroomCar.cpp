#include "game/scenes/ShowroomCar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "game/scenes/CarTemplates.h"

namespace game {

namespace {

// Copies the parts of `src` that show under `parent`; the parts that drive, sound or label the
// car in a level stay behind. A hidden part (the other rim sets and spoilers) comes along hidden,
// so a garage can show it.
eng::GameObject* CopyShowParts(eng::Scene& s, const eng::GameObject& src, eng::Transform* parent) {
    static const char* skipped[] = {"canvas", "BoostEffect", "UseNitroObj", "All Audio Sources", "Wheels", "mass",
                                    "TransparentZone"};
    eng::GameObject* o = s.CreateObject(src.Name(), parent);
    o->transform().SetLocalPose(src.transform().LocalPosition(), src.transform().LocalRotation());
    o->transform().SetLocalScale(src.transform().LocalScale());
    if (auto* mr = src.GetComponent<eng::MeshRenderer>()) {
        auto* copy = o->AddComponent<eng::MeshRenderer>();
        copy->mesh = mr->mesh;
        copy->SetMaterials(mr->Materials());
    }
    if (auto* ps = src.GetComponent<eng::ParticleSystem>()) {
        // Still until the garage's smoke bar starts it.
        o->AddComponent<eng::ParticleSystem>(*ps)->playOnAwake = false;
    }
    for (eng::Transform* child : src.transform().Children()) {
        const eng::GameObject& c = child->gameObject();
        bool skip = false;
        for (const char* name : skipped) skip = skip || c.Name() == name;
        if (skip) continue;
        CopyShowParts(s, c, &o->transform())->SetActive(c.ActiveSelf());
    }
    return o;
}

}  // namespace

float ShowroomTyreLift(int index) {
    const float radius = CarRoster()[size_t(index)].wheelRadius;
    const eng::Transform* wheel = PlayerCarTemplate(index)->transform().Find("Rims/Rim0/FL");
    return wheel ? wheel->LocalPosition().y - radius : 0.0f;
}

eng::GameObject* ShowroomCar(eng::Scene& scene, int index, eng::Transform* parent, float surface) {
    eng::GameObject* car = CopyShowParts(scene, *PlayerCarTemplate(index), parent);
    car->transform().SetLocalPose({0, surface - ShowroomTyreLift(index), 0}, eng::Quat(1, 0, 0, 0));
    return car;
}

}  // namespace game
