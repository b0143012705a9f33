/*
 * Builds a level from two parallel lists, templates and poses, where entry i of one belongs to
 * entry i of the other. The authoring methods fill and clear those lists. The build copies the
 * templates under a new root, which is scaled and lowered only once its children are in place.
 */
#include "game/stunt/GenerateLevel.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "game/state/RunState.h"

namespace game {

float GenerateLevel::RootHeightFor(int level) {
    // Level 20 also lies within 13 to 39, so it must be tested first to get -0.3 instead of -0.6.
    if (level == 5 || level == 20) return -0.3f;
    if (level >= 13 && level <= 39) return -0.6f;
    return 0.0f;
}

eng::GameObject* GenerateLevel::GenerateObjectsandTransform() {
    const int L = CurrentRun().level.Current_Level;
    eng::Scene& scene = eng::SceneManager::GetActiveScene();
    eng::GameObject* root = scene.CreateObject(currentLevelName);
    root->transform().SetLocalPose(eng::Vec3(0), eng::Quat(1, 0, 0, 0));
    root->transform().SetLocalScale(eng::Vec3(1));

    // Level data that lists more objects than poses is cut at the last pose.
    size_t count = spawningObjects.size();
    if (spawningObjectsTransform.size() < count) {
        eng::Log::Warning("GenerateLevel: ", currentLevelName, " has ", count, " objects but only ",
                          spawningObjectsTransform.size(), " poses; the objects without a pose are skipped");
        count = spawningObjectsTransform.size();
    }
    for (size_t i = 0; i < count; ++i) {
        eng::GameObject* tmpl = spawningObjects[i].Get();
        // An empty reference uses up its pose too, so later objects keep their own.
        if (!tmpl) continue;
        const LevelObjectsTransform& pose = spawningObjectsTransform[i];
        eng::GameObject* copy = eng::Instantiate(*tmpl, pose.objectPosition, pose.objectRotation, &root->transform());
        if (copy) copy->transform().SetLocalScale(pose.objectScale);
    }
    // Growing the root last carries the children along: an object recorded at x = 10 ends at 12.
    // The root's own offset is not multiplied, so y = 5 on level 20 ends at 6 - 0.3 = 5.7.
    root->transform().SetLocalScale(eng::Vec3(1.2f));
    root->transform().SetLocalPosition(eng::Vec3(0, RootHeightFor(L), 0));
    return root;
}

void GenerateLevel::GetObjectsTransform() {
    for (auto& r : spawningObjects) {
        LevelObjectsTransform t;
        if (eng::GameObject* o = r.Get()) {
            t.objectPosition = o->transform().LocalPosition();
            t.objectRotation = o->transform().LocalRotation();
            t.objectScale = o->transform().LocalScale();
        }
        // An empty reference gets a default pose, which keeps the lists in step. The pose list
        // must start empty for entry i to match object i.
        spawningObjectsTransform.push_back(t);
    }
}

// Capture the poses before this runs: afterwards a rebound reference leads to the template, and
// GetObjectsTransform would record the template's pose.
void GenerateLevel::PickupTemplates() {
    for (auto& r : spawningObjects) {
        eng::GameObject* o = r.Get();
        if (!o) continue;
        std::string name = o->Name();
        const std::string clone = "(Clone)";
        // Repeated suffixes go too: "Ramp(Clone)(Clone)" becomes "Ramp".
        for (size_t p; (p = name.find(clone)) != std::string::npos;) name.erase(p, clone.size());
        eng::GameObject* match = nullptr;
        for (auto& t : templatesContainer)
            if (t && t->Name() == name) match = t.Get();
        if (match) r = match;
    }
}

void GenerateLevel::ClearAllData() {
    spawningObjects.clear();
    spawningObjectsTransform.clear();
    templatesContainer.clear();
}

void GenerateLevel::ClearOnlyTemplatesList() { templatesContainer.clear(); }

void GenerateLevel::Describe(eng::ClassInfo<GenerateLevel>& c) {
    c.Field("currentLevelName", &GenerateLevel::currentLevelName);
    c.Field("spawningObjects", &GenerateLevel::spawningObjects);
    c.Field("templatesContainer", &GenerateLevel::templatesContainer);
    c.Method("GetObjectsTransform", &GenerateLevel::GetObjectsTransform);
    c.Method("PickupTemplates", &GenerateLevel::PickupTemplates);
    c.Method("ClearAllData", &GenerateLevel::ClearAllData);
    c.Method("ClearOnlyTemplatesList", &GenerateLevel::ClearOnlyTemplatesList);
}

}  // namespace game
