#pragma once
// A level descriptor: the level's objects as templates with one recorded pose each. Building the
// level copies every template under a fresh root, then grows the whole level by 1.2 and lowers
// some levels slightly. The capture operations turn a level laid out by hand into the two lists.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/state/RunState.h"
#include "game/stunt/LevelObjectsTransform.h"

namespace game {

class GenerateLevel : public eng::Component {
public:
    std::string currentLevelName;
    std::vector<eng::Ref<eng::GameObject>> spawningObjects;
    std::vector<LevelObjectsTransform> spawningObjectsTransform;
    std::vector<eng::Ref<eng::GameObject>> templatesContainer;

    // Builds the level for CurrentRun().level.Current_Level and returns its root object.
    eng::GameObject* GenerateObjectsandTransform();

    // Authoring: append the current local pose of every spawned object.
    void GetObjectsTransform();
    // Authoring: rebind placed copies ("X(Clone)") to the template named "X".
    void PickupTemplates();
    void ClearAllData();
    void ClearOnlyTemplatesList();

    // The height the level root is lowered to for level index L.
    static float RootHeightFor(int level);

    static void Describe(eng::ClassInfo<GenerateLevel>& c);
};

}  // namespace game
