#include "game/state/Data_Utility.h"

#include "engine/scene/Published.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/platform/Platform.h"
#include "game/state/DataManager.h"

namespace game {

void Data_Utility::OnCreate() { eng::KeepFirstCopy(Instance, this); }

void Data_Utility::OnUpdate() {
    // A developer tool: it answers only in the editor platform. In play S brakes and types the
    // profile name, and each S would rewrite the file (a temp file, syncs, a rename).
    if (Instance != this || !eng::Platform::IsEditor()) return;
    if (eng::Input::GetKeyDown(eng::Key::S)) DataManager::Save(GD);
    if (eng::Input::GetKeyDown(eng::Key::L)) {
        GD = DataManager::Load(GD);
        if (GD) {
            eng::Log::Info(GD->is1st);
            eng::Log::Info(GD->PlayerAge);
        }
    }
}

void Data_Utility::OnDestroy() {
    eng::Unpublish(Instance, this);
}

}  // namespace game
