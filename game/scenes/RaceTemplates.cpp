// The race course pieces: the race finish line (the finish arch and its cutscene stage, recording
// every car that crosses) and the stop zone past it that halts the computer cars for good.
#include "engine/systems/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/race/AiDeactivator.h"
#include "game/race/Finish_Multiplayer.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/Finish.h"

namespace game {

eng::GameObject* MakeRaceFinishLine() {
    eng::GameObject* o = NewTemplate("RaceFinishLine");
    // The stunt finish arch with its stage, its stunt finish switched off for the race's own.
    eng::GameObject* arch = eng::Instantiate(*CourseTemplate("FinishLine"), &o->transform());
    arch->SetName("FinishArch");
    auto* stunt = arch->GetComponent<Finish>();
    auto* race = arch->AddComponent<Finish_Multiplayer>();
    race->_parti = stunt->_parti;
    race->cars = stunt->cars;
    race->characters = stunt->characters;
    race->characterTrans = stunt->characterTrans;
    race->finishCutsceneCamera = stunt->finishCutsceneCamera;
    stunt->SetEnabled(false);
    return o;
}

eng::GameObject* MakeAiStopZone() {
    eng::GameObject* o = NewTemplate("AiStopZone");
    AddTriggerBox(*o, {0, 3, 0}, {20, 6, 4});
    o->AddComponent<AiDeactivator>();
    return o;
}

}  // namespace game
