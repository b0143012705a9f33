// The "GamePlay_Multiplayer" scene: the race level scene. It is the stunt level scene (level
// controller, level, cars, water, HUD, panels) with the race laid over it: the race controller with
// every race's start poses, camera positions and the played race's route, the ranking with its
// board, the start panel, intro camera, countdown and result board.
#include "engine/base/Log.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/race/AssignWayPointindex.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceAutopilot.h"
#include "game/race/RaceFile.h"
#include "game/race/RaceWaypoint.h"
#include "game/race/RankManager.h"
#include "game/scenes/CarTemplates.h"
#include "game/camera/start_Ani.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/LevelIntro.h"
#include "game/scenes/RaceBuild.h"
#include "game/scenes/SceneLevel.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/RoadReset.h"
#include "game/stunt/GenerateLevel.h"
#include "game/stunt/LevelFile.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

using eng::Vec3;

const std::vector<std::string>& DriverNamePool() {
    static const std::vector<std::string> names = {
        "Nina Voss", "Kai Brenner", "Lola Marsh", "Otto Reyes", "Mira Sol", "Jasper Quill", "Ada Finch",
        "Rex Harlow", "Tess Okafor", "Bruno Vale", "Ivy Castell", "Milo Strand", "Zara Penn", "Hugo Lind"};
    return names;
}

namespace {

// The trigger volume of a waypoint: across the whole road and a little beyond, so a car that runs
// wide still reports it.
const Vec3 kWaypointGate{30, 12, 3};

eng::GameObject* Pose(eng::Scene& scene, eng::Transform& parent, const std::string& name, const Vec3& position,
                      const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
    eng::GameObject* o = scene.CreateObject(name, &parent);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    o->transform().SetLocalScale(scale);
    return o;
}

// The played race's route: one RaceWaypoint per point of the level's route, each a gate facing
// along the road, numbered from its name.
vk::WaypointContainer* BuildRoute(eng::Scene& scene, const LevelFile& lf) {
    eng::GameObject* obj = scene.CreateObject("WaypointContainer_" + std::to_string(lf.index));
    for (size_t i = 0; i < lf.route.size(); ++i) {
        const Vec3 p = LevelToWorld(lf.index, lf.route[i].position);
        const Vec3 q = LevelToWorld(lf.index, lf.route[std::min(i + 1, lf.route.size() - 1)].position);
        const Vec3 prev = LevelToWorld(lf.index, lf.route[i == 0 ? 0 : i - 1].position);
        Vec3 along = (i + 1 < lf.route.size() ? q : p) - (i == 0 ? p : prev);
        along.y = 0;
        eng::GameObject* w = scene.CreateObject("Waypoint " + std::to_string(i), &obj->transform());
        w->transform().SetPosition(p);
        if (glm::length(along) > 1e-3f) w->transform().LookAt(p + along);
        AddTriggerBox(*w, {0, kWaypointGate.y / 2 - 1, 0}, kWaypointGate);
        w->AddComponent<RaceWaypoint>()->targetSpeed = lf.route[i].speed;
    }
    auto* route = obj->AddComponent<vk::WaypointContainer>();
    route->closed = false;
    route->Refresh();
    obj->AddComponent<AssignWayPointindex>()->AsssignWaypoints();
    return route;
}

// A start gantry over the grid: where the start-line object goes for each race.
eng::GameObject* StartLine(eng::Scene& scene) {
    eng::GameObject* o = scene.CreateObject("levelStartingObj");
    auto white = eng::Material::Lit({0.95f, 0.95f, 0.95f, 1});
    auto red = eng::Material::Glow({1, 0.2f, 0.15f, 1});
    for (float s : {-1.0f, 1.0f}) AddBoxModel(o->transform(), "Post", {s * 10.5f, 4, 6}, {0.6f, 8, 0.6f}, white);
    AddBoxModel(o->transform(), "Gantry", {0, 8.3f, 6}, {21.6f, 1.0f, 0.8f}, white);
    for (int i = 0; i < 5; ++i) AddBoxModel(o->transform(), "Lamp", {-4.0f + i * 2, 7.5f, 6}, {0.8f, 0.8f, 0.3f}, red);
    return o;
}

// Every race's poses and camera positions, from the ten race files; the played race also gets its
// route (the routes of the other races would be forty-odd trigger volumes each, for nothing).
void FillRaceData(eng::Scene& scene, MultiplayerModeController& race, const SceneLevel& played) {
    const int playing = played.index;
    const LevelFile* playedLevel = played.Level();
    eng::GameObject* data = scene.CreateObject("RaceData");
    for (int r = 0; r < MultiplayerModeController::kRaceCount; ++r) {
        const int level = MultiplayerModeController::kFirstRaceLevel + r;
        RaceFile rf;
        std::string error;
        // The played race's block came with its level; the others are read for their poses.
        bool have = false;
        if (level == playing) {
            have = played.race.has_value();
            if (have) rf = *played.race;
        } else {
            have = LevelFile::Exists(level) && RaceFile::Load(LevelFile::PathFor(level), level, rf, error);
        }
        if (!have && level == playing) eng::Log::Error(error.empty() ? LevelFile::PathFor(level) + ": no race file" : error);
        eng::Transform& t = data->transform();
        const std::string n = std::to_string(level);
        AICarPoses poses;
        poses.LevelNum = level;
        if (have) {
            race.levelStartingPos.emplace_back(Pose(scene, t, "levelStartingPos_" + n, LevelToWorld(level, rf.startLine)));
            race.levelPos.emplace_back(Pose(scene, t, "levelPos_" + n, Vec3(0, GenerateLevel::RootHeightFor(level), 0),
                                            Vec3(0), Vec3(1.2f)));
            race.startingCutscenePos.emplace_back(Pose(scene, t, "startingCutscenePos_" + n, LevelToWorld(level, rf.introCamera)));
            race.playerSpawningPos.emplace_back(Pose(scene, t, "playerSpawningPos_" + n, LevelToWorld(level, rf.player.position),
                                                     rf.player.rotation));
            for (size_t i = 0; i < rf.opponents.size(); ++i)
                poses.currentCarPos.emplace_back(Pose(scene, t, "AICarPos_" + n + "_" + std::to_string(i),
                                                      LevelToWorld(level, rf.opponents[i].position), rf.opponents[i].rotation));
        } else {
            race.levelStartingPos.emplace_back();
            race.levelPos.emplace_back();
            race.startingCutscenePos.emplace_back();
            race.playerSpawningPos.emplace_back();
        }
        race.currentLevelAIData.currentCarPos.push_back(std::move(poses));
        race.waypointContainers.emplace_back(level == playing && playedLevel ? BuildRoute(scene, *playedLevel) : nullptr);
        if (level == playing && have) BuildCountdown(scene, race, rf, level);
    }
}

// The race's intro camera: a holder for the six intros, hidden until the start button shows it.
// The intro controller itself is live from the scene's start, so the intro is picked (and
// reported) then; the picked intro flies once the holder shows. The set-up puts the intro camera
// at the race's cutscene position: the holder already stands there, with the intros under it
// placed back at the world's origin, so the scripted flights, keyed in world coordinates, fly
// where they were authored and frame the car at their hand-over.
eng::GameObject* IntroCamera(eng::Scene& scene, start_Ani& intro, MultiplayerModeController& race, int level) {
    eng::GameObject* holder = scene.CreateObject("animationCamera", &intro.transform());
    const int r = level - MultiplayerModeController::kFirstRaceLevel;
    if (r >= 0 && r < int(race.startingCutscenePos.size()) && race.startingCutscenePos[size_t(r)])
        holder->transform().SetPosition(race.startingCutscenePos[size_t(r)]->transform().Position());
    for (auto& flight : intro.StartAni)
        if (flight) {
            flight->transform().SetParent(&holder->transform(), true);
        }
    holder->SetActive(false);
    return holder;
}

}  // namespace

void BuildGamePlayMultiplayerScene(eng::Scene& scene) {
    const int level = LevelToPlay();
    const bool raceLevel = level >= MultiplayerModeController::kFirstRaceLevel &&
                           level < MultiplayerModeController::kFirstRaceLevel + MultiplayerModeController::kRaceCount;
    // The level and its race block, read once; a broken file goes back to the race list rather
    // than a race without its course or its start poses.
    const SceneLevel played = SceneLevelToPlay(raceLevel);
    if (LeaveBrokenLevel(played)) return;
    // The race controller comes first: the level controller hands it the race when it is created.
    eng::GameObject* raceObj = scene.CreateObject("MultiplayerModeController");
    auto* race = raceObj->AddComponent<MultiplayerModeController>();
    auto* ranking = scene.CreateObject("RankManager")->AddComponent<RankManager>();

    // The level intro waits for the start button here (a stunt level starts it with the scene):
    // it is built below, hidden, as the race's intro camera.
    GameManager* gm = BuildStuntLevel(scene, played, false);
    if (!gm) return;
    RaceWording(scene);

    const LevelFile* lf = played.Level();
    for (eng::GameObject* t : AICarTemplates()) race->aiCarsTemplates.emplace_back(t);
    race->aIPlayerName = DriverNamePool();
    race->levelStartingObj = StartLine(scene);
    if (vk::ChaseCamera* cam = scene.FindObjectOfType<vk::ChaseCamera>(true)) race->chaseCamera = &cam->gameObject();
    FillRaceData(scene, *race, played);
    const bool levelIntro = lf && !CurrentRun().launch.gamePlay.skipIntro;
    BuildRacePanels(scene, *race, !levelIntro);
    if (levelIntro) {
        // The intro flies once the start button shows its object; its hand-over to the chase
        // camera starts the countdown, and its skip button is the race's skip panel.
        start_Ani* intro = BuildLevelIntro(scene, *gm, scene.FindObjectOfType<vk::ChaseCamera>(true), CourseOf(*lf));
        intro->handedOver = [race] { race->StartCountdown(); };
        race->animationCamera = IntroCamera(scene, *intro, *race, level);
        if (eng::GameObject* skip = scene.Find("IntroCanvas/skipCutscenePanel")) race->skipCutscenePanel = skip;
    }

    // The HUD waits for the countdown; the ranking board sits on it.
    if (gm->GamePlay_Panel) {
        BuildRankingBoard(gm->GamePlay_Panel->transform(), *ranking);
        gm->GamePlay_Panel->SetActive(false);
    }
    if (gm->SteeringWheel_Panel) gm->SteeringWheel_Panel->SetActive(false);

    // A stuck car goes back on the race's line.
    if (auto* road = gm->gameObject().GetComponent<RoadReset>()) {
        eng::Ref<MultiplayerModeController> raceRef = race;
        road->line = [raceRef] {
            std::vector<eng::Vec3> line;
            MultiplayerModeController* r = raceRef.Get();
            if (!r || r->currentLevel < 0 || r->currentLevel >= int(r->waypointContainers.size())) return line;
            if (vk::WaypointContainer* wc = r->waypointContainers[r->currentLevel].Get())
                for (int i = 0; i < wc->Count(); ++i) line.push_back(wc->PositionOf(i));
            return line;
        };
    }

    if (CurrentRun().launch.race.autopilot)
        scene.CreateObject("RaceAutopilot")->AddComponent<RaceAutopilot>()->pace =
            CurrentRun().launch.race.autopilotPace;
}

}  // namespace game
