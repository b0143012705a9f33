#include "game/menu/CustomizeEntry.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/platform/Platform.h"
#include "game/garage/GaragePalettes.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/state/RunState.h"

namespace game {

void CustomizeEntry::Customize_Btn() {
    sound::PlayNext();
    menu_manager* mm = menu.Get();
    if (!mm || !eng::SceneManager::IsSceneBuilt("garage")) return;
    // A broken palette file keeps the player here with one message, instead of a garage
    // without its colours.
    GaragePalettes palettes;
    std::string error;
    if (!GaragePalettes::Load(GaragePalettes::DefaultPath(), palettes, error)) {
        eng::Log::Error(error);
        eng::Platform::ShowToast("The garage could not be opened");
        return;
    }
    CurrentRun().customizingGarage.CurrentVehicle = CurrentRun().menu.CurrentVehicle;
    mm->DeactivatGarrage();
    mm->ShowAlone(menu_manager::Panel::Loading);
    eng::SceneManager::LoadSceneAsync("garage");
}

bool CustomizeEntry::Returning() { return CurrentRun().customizingGarage.toMenuGarage; }

void CustomizeEntry::ReturnFromCustomizeGarage(menu_manager& mm) {
    CurrentRun().customizingGarage.toMenuGarage = false;
    CurrentRun().menu.isCarBack = false;  // the menu garage opens again instead of the level list
    mm.ShowAlone(menu_manager::Panel::CarSelection);
    mm.ActivateGarrage();
    mm.GarrageStarter();
    // Back on the car that the customizing garage showed.
    const int shown = CurrentRun().customizingGarage.CurrentVehicle;
    if (shown >= 0 && shown < int(mm.Vehicles.size())) {
        CurrentRun().menu.CurrentVehicle = shown;
        mm.ShowVehicle(shown);
        mm.check_Available_Vehicle();
    }
}

void CustomizeEntry::Describe(eng::ClassInfo<CustomizeEntry>& c) {
    c.Method("Customize_Btn", &CustomizeEntry::Customize_Btn);
}

}  // namespace game
