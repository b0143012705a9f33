// The "GamePlay" scene: the stunt careers' level scene. The builder lays out what a designer would
// place in an editor: the level controller with its wiring, the level descriptor of the level to
// play, the player's car templates at the level's start, the water, sky and weather, the camera
// rig, the HUD and the panels. The controller then builds the level when it is created.
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/systems/render/Camera.h"
#include "game/state/RunState.h"
#include "vehiclekit/CarController.h"
#include "engine/scene/Scene.h"
#include "game/scenes/AdInterface.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/LevelIntro.h"
#include "game/scenes/SceneLevel.h"
#include "vehiclekit/ChaseCamera.h"
#include "game/scenes/StuntProps.h"
#include "game/state/Careers.h"
#include "game/stunt/Autopilot.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "game/stunt/RoadReset.h"
#include "game/stunt/StuckWatch.h"
#include "game/stunt/PauseKey.h"
#include "game/scenes/GhostPanels.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Text.h"

namespace game {

GameManager* BuildStuntLevel(eng::Scene& scene, const SceneLevel& sl, bool withIntro) {
    if (LeaveBrokenLevel(sl)) return nullptr;
    const int level = sl.index;
    const LevelFile* file = sl.Level();
    const bool haveLevel = file != nullptr;
    if (!haveLevel) eng::Log::Error("GamePlay: no level file for level ", level, " (", LevelFile::PathFor(level), ")");
    const LevelFile& lf = sl.level;

    // The camera rig first, so the chase camera is live when the controller spawns the car.
    eng::Camera* camera = BuildCameraRig(scene);
    eng::GameObject* gmObj = scene.CreateObject("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    gm->MainCamera = camera;
    gm->PlayerCam = camera;
    gm->ButtonSprite = "arrow";
    gm->SteeringSprite = "gear";
    BuildEnvironment(scene, *gm, file);

    gm->newLevels.assign(careers::kLevelCount, {});
    if (haveLevel) {
        std::string error;
        if (eng::GameObject* desc = BuildCheckedLevelDescriptor(scene, lf, error)) gm->newLevels[level] = desc;
        else eng::Log::Error(error);
    }

    // The roster's car templates, standing at this level's start.
    const std::vector<eng::GameObject*> cars = PlayerCarTemplates();
    for (eng::GameObject* car : cars) {
        if (car && haveLevel) {
            car->transform().SetPosition(LevelToWorld(level, lf.startPosition));
            car->transform().SetEulerAngles(lf.startRotation);
        }
        gm->PlayerCars.push_back(car);
    }

    // The crowd at the finish line, switched on when the car crosses it.
    eng::GameObject* finishSound = scene.CreateObject("FinishSound");
    auto* crowd = finishSound->AddComponent<eng::AudioSource>();
    crowd->clip = eng::AudioLibrary::Get("cheer");
    finishSound->SetActive(false);
    gm->FinishSound = finishSound;
    gm->audioSources.push_back(crowd);

    BuildHud(scene, *gm);
    if (haveLevel)
        if (eng::GameObject* title = scene.Find("LevelTitle"))
            if (auto* t = title->GetComponent<eng::Text>()) t->SetTextId(lf.title);
    BuildPanels(scene, *gm);
    BuildGhostUi(*gm);
    BuildAdInterface(scene, {&camera->gameObject()});

    auto* wiring = scene.CreateObject("LevelWiring")->AddComponent<LevelWiring>();
    wiring->resetButton = scene.Find("ResetButton");
    // The reset button also comes up when the car is stuck (and goes when it drives on); a stuck
    // car goes back on the course's line where it stands.
    gmObj->AddComponent<PauseKey>();  // Escape pauses and resumes
    auto* stuck = gmObj->AddComponent<StuckWatch>();
    stuck->ResetButton = wiring->resetButton;
    auto* road = gmObj->AddComponent<RoadReset>();
    if (haveLevel) {
        std::vector<eng::Vec3> line;
        for (const RoutePoint& p : lf.route) line.push_back(LevelToWorld(level, p.position));
        road->line = [line] { return line; };
    }
    if (wiring->resetButton)
        if (auto* b = wiring->resetButton->GetComponent<eng::Button>()) {
            b->ClearBindings();
            b->Bind(stuck, "OnResetPressed");
        }

    if (withIntro && haveLevel)
        BuildLevelIntro(scene, *gm, camera->gameObject().GetComponentInParent<vk::ChaseCamera>(), CourseOf(lf));

    if (CurrentRun().launch.gamePlay.autopilot && haveLevel) {
        auto* ap = scene.CreateObject("Autopilot")->AddComponent<Autopilot>();
        for (const RoutePoint& p : lf.route) ap->route.push_back({LevelToWorld(level, p.position), p.speed});
    }
    return gm;
}

void BuildGamePlayScene(eng::Scene& scene) {
    BuildStuntLevel(scene, SceneLevelToPlay(false), !CurrentRun().launch.gamePlay.skipIntro);
}

}  // namespace game
