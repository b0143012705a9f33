// Level files become level descriptors: one GenerateLevel per level, listing a template and a
// recorded pose for each object. An object whose file entry sets field values gets a variant
// template of its own (a copy of the piece with those values), so the build stays a plain copy.
#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/CourseLook.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"
#include "game/stunt/GenerateLevel.h"
#include "game/stunt/LevelFile.h"

namespace game {

namespace {

// A component of the piece by class name: on the piece's own object first, then on its children
// depth first (props keep their moving parts on children); "Child/Class" names the child.
eng::Component* FindComponent(eng::GameObject& o, const std::string& type) {
    if (auto slash = type.rfind('/'); slash != std::string::npos) {
        eng::Transform* child = o.transform().Find(type.substr(0, slash));
        return child ? FindComponent(child->gameObject(), type.substr(slash + 1)) : nullptr;
    }
    for (auto& c : o.Components())
        if (c->Type().name == type) return c.get();
    for (eng::Transform* child : o.transform().Children())
        if (eng::Component* c = FindComponent(child->gameObject(), type)) return c;
    return nullptr;
}

// Applies `fields` to a copy; on a bad name or value, says which.
bool ApplyFields(eng::GameObject& o, const nlohmann::json& fields, const std::string& where, std::string& error) {
    for (auto& [comp, values] : fields.items()) {
        eng::Component* c = FindComponent(o, comp);
        if (!c) {
            error = where + ".fields." + comp + ": expected a component of the template " + o.Name();
            return false;
        }
        for (auto& [name, value] : values.items()) {
            const eng::FieldInfo* f = c->Type().Field(name);
            if (!f) {
                error = where + ".fields." + comp + "." + name + ": expected a field of " + comp;
                return false;
            }
            if (!f->set(*c, value)) {
                error = where + ".fields." + comp + "." + name + ": expected a value that fits the field";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

eng::Vec3 LevelToWorld(int level, const eng::Vec3& p) {
    return p * 1.2f + eng::Vec3(0, GenerateLevel::RootHeightFor(level), 0);
}

eng::Vec3 WorldToLevel(int level, const eng::Vec3& p) {
    return (p - eng::Vec3(0, GenerateLevel::RootHeightFor(level), 0)) / 1.2f;
}

int LevelToPlay() {
    return CurrentRun().menu.TryFree ? CurrentRun().menu.videoRewardedLevel
                                     : std::max(0, CurrentRun().menu.CurrentLevel);
}

bool ValidateLevel(const LevelFile& lf, std::string& error) {
    if (!lf.look.empty() && !FindCourseLook(lf.look)) {
        std::string known;
        for (auto& n : CourseLookNames()) known += (known.empty() ? "" : ", ") + n;
        error = lf.path + ": look: expected one of " + known + " (not \"" + lf.look + "\")";
        return false;
    }
    for (size_t i = 0; i < lf.objects.size(); ++i) {
        const LevelPlacement& p = lf.objects[i];
        const std::string where = lf.path + ": objects[" + std::to_string(i) + "]";
        eng::GameObject* t = CourseTemplate(p.templateName);
        if (!t) {
            std::string known;
            for (auto& n : CourseTemplateNames()) known += (known.empty() ? "" : ", ") + n;
            error = where + ".template: expected one of " + known + " (not \"" + p.templateName + "\")";
            return false;
        }
        for (auto& [comp, values] : p.fields.items()) {
            eng::Component* c = FindComponent(*t, comp);
            if (!c) {
                error = where + ".fields." + comp + ": expected a component of the template " + p.templateName;
                return false;
            }
            for (auto& [name, value] : values.items()) {
                const eng::FieldInfo* f = c->Type().Field(name);
                if (!f) {
                    error = where + ".fields." + comp + "." + name + ": expected a field of " + comp;
                    return false;
                }
                // Checked against the field's own description, so nothing is built from a value
                // that would not fit, whichever template and field it is.
                if (std::string want = f->Check(value); !want.empty()) {
                    error = where + ".fields." + comp + "." + name + ": expected " + want;
                    return false;
                }
            }
        }
    }
    return true;
}

eng::GameObject* BuildLevelDescriptor(eng::Scene& scene, const LevelFile& lf, std::string& error) {
    return ValidateLevel(lf, error) ? BuildCheckedLevelDescriptor(scene, lf, error) : nullptr;
}

eng::GameObject* BuildCheckedLevelDescriptor(eng::Scene& scene, const LevelFile& lf, std::string& error) {
    eng::GameObject* desc = scene.CreateObject("Level_" + std::to_string(lf.index));
    desc->SetActive(false);
    auto* gen = desc->AddComponent<GenerateLevel>();
    gen->currentLevelName = "Level_" + std::to_string(lf.index);
    eng::Scene& holder = eng::SceneManager::Templates();
    for (size_t i = 0; i < lf.objects.size(); ++i) {
        const LevelPlacement& p = lf.objects[i];
        eng::GameObject* t = CourseTemplate(p.templateName);
        if (!p.fields.empty()) {
            // A variant for this placement, kept with the scene's own objects so it dies with it.
            eng::GameObject* variant = eng::Instantiate(*t, &desc->transform());
            variant->SetName(p.templateName);
            if (!ApplyFields(*variant, p.fields, lf.path + ": objects[" + std::to_string(i) + "]", error))
                return nullptr;
            t = variant;
        }
        (void)holder;
        gen->spawningObjects.push_back(t);
        LevelObjectsTransform pose;
        pose.objectPosition = p.position;
        pose.objectRotation = eng::math::Euler(p.rotation);
        pose.objectScale = p.scale;
        gen->spawningObjectsTransform.push_back(pose);
    }
    return desc;
}

}  // namespace game
