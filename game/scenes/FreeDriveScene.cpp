// The "GamePlay_FreeDrive" scene (mode 3): the open map from content/freedrive/map.json with its
// one spawn point, the endless road's generator with the catalogue of content/freedrive/
// chunks.json and its first chunk at the end of the on-ramp, the free-drive controller (made
// before the level controller, which calls it when created), the level controller with the
// water, HUD and panels, the car templates, the camera rig and the world's origin shift.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Text.h"
#include "game/freedrive/ChunkCatalog.h"
#include "game/freedrive/ChunkRoute.h"
#include "game/freedrive/FreeDriveAutopilot.h"
#include "game/freedrive/FreeDriveMap.h"
#include "game/freedrive/FreeDriveModeController.h"
#include "game/freedrive/FreeDrive_WaterBoundry.h"
#include "game/state/RunState.h"
#include "game/stunt/PillarFoam.h"
#include "game/stunt/RoadReset.h"
#include "game/stunt/StuckWatch.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/freedrive/TriggerExit.h"
#include "game/freedrive/WorldOriginShift.h"
#include "game/scenes/AdInterface.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/FreeDriveGoalsHud.h"
#include "game/freedrive/LandmarkCallout.h"
#include "game/freedrive/MapLandmarks.h"
#include "game/scenes/FreeDrivePieces.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"

namespace game {

namespace {

// The water reaches past every place the car can be: the origin shift keeps the car within 2 km.
constexpr float kWaterSize = 6000;

std::string KnownNames(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

}  // namespace

bool ValidateFreeDrive(const ChunkCatalog& cat, const FreeDriveMap& map, std::string& error) {
    for (size_t i = 0; i < cat.kinds.size(); ++i)
        for (size_t v = 0; v < cat.kinds[i].variants.size(); ++v)
            if (!ChunkTemplate(cat.kinds[i].variants[v])) {
                error = cat.path + ": kinds[" + std::to_string(i) + "].variants[" + std::to_string(v) +
                        "]: expected one of " + KnownNames(ChunkTemplateNames()) + " (not \"" + cat.kinds[i].variants[v] + "\")";
                return false;
            }
    for (size_t i = 0; i < map.objects.size(); ++i) {
        const std::string& name = map.objects[i].templateName;
        // Chunk variants carry exit triggers that would lay road: the map uses its own pieces.
        if (ChunkTemplate(name) || !MapTemplate(name)) {
            std::vector<std::string> known = MapPieceTemplateNames();
            for (const std::string& c : CourseTemplateNames()) known.push_back(c);
            error = map.path + ": objects[" + std::to_string(i) + "].template: expected one of " + KnownNames(known) +
                    " (not \"" + name + "\")";
            return false;
        }
    }
    const ChunkKindEntry* first = cat.Find(map.firstChunkKind);
    if (!first) {
        error = map.path + ": road.first: expected a kind of " + cat.path + " (not \"" + map.firstChunkKind + "\")";
        return false;
    }
    if (first->variants.empty() ||
        (!map.firstChunkVariant.empty() &&
         std::find(first->variants.begin(), first->variants.end(), map.firstChunkVariant) == first->variants.end())) {
        error = map.path + ": road.variant: expected a variant of the kind \"" + first->name + "\"";
        return false;
    }
    return true;
}

namespace {

bool LoadContent(ChunkCatalog& cat, FreeDriveMap& map, std::string& error) {
    return ChunkCatalog::Load(ChunkCatalog::DefaultPath(), cat, error) &&
           FreeDriveMap::Load(FreeDriveMap::DefaultPath(), map, error) && ValidateFreeDrive(cat, map, error);
}

// The catalogue's kinds as the generator's data assets, their variants resolved.
void BuildCatalogue(const ChunkCatalog& cat, LevelLayoutGenerator& gen) {
    for (const ChunkKindEntry& k : cat.kinds) {
        auto kind = std::make_shared<LevelChunkData>();
        kind->name = k.name;
        kind->chunkSize = k.size;
        kind->entryDirection = k.entry;
        kind->exitDirection = k.exit;
        for (const std::string& v : k.variants) {
            eng::GameObject* t = ChunkTemplate(v);
            for (TriggerExit* trigger : t->GetComponentsInChildren<TriggerExit>(true)) trigger->delay = cat.exitDelay;
            kind->levelChunks.push_back(t);
        }
        gen.levelChunkData.push_back(kind);
    }
    for (int side = 0; side < 4; ++side)
        for (const LevelChunkDataPtr& k : gen.levelChunkData)
            if (k->name == cat.fallback[side]) gen.fallbackStraights[side] = k;
    gen.chunksToSpawn = cat.chunksToSpawn;
}

// The stunt water becomes the free-drive water: wider, at the map's height, with the free-drive
// boundary instead of the careers' one.
void PrepareWater(GameManager& gm, float height) {
    eng::GameObject* water = gm.Water.Get();
    if (auto* stunt = water->GetComponent<Boundary>()) stunt->SetEnabled(false);
    // No pier foam: the endless road is laid piece by piece and the world shifts under the
    // water, so foam built once at the start would stand in the wrong places.
    if (auto* foam = water->GetComponent<PillarFoam>()) foam->SetEnabled(false);
    water->AddComponent<FreeDrive_WaterBoundry>();
    if (auto* box = water->GetComponent<eng::BoxCollider>()) box->size = {kWaterSize, 4, kWaterSize};
    if (eng::Transform* s = water->transform().Find("Surface"))
        if (auto* r = s->gameObject().GetComponent<eng::MeshRenderer>()) r->mesh = eng::MeshFactory::WaterPlane(kWaterSize);
    water->transform().SetPosition({0, height, 0});
    water->SetActive(true);
}

// The HUD of the careers without what free drive has no use for (lives, coins), the respawn
// button on the free-drive respawn, and Home on the free-drive way home.
void AdaptInterface(eng::Scene& scene, GameManager& gm, FreeDriveModeController& fd) {
    for (auto& life : gm.FourLives)
        if (life) life->SetActive(false);
    for (const char* name : {"CoinPlate", "CoinEndPoint", "_coinsCount"})
        if (eng::GameObject* o = scene.Find(name)) o->SetActive(false);
    if (gm.levelNumText) gm.levelNumText->SetTextId(eng::TrMark("Free Drive"));
    if (gm.SpwanBtn) {
        gm.SpwanBtn->ClearBindings();
        gm.SpwanBtn->Bind(&fd, "ReSpawn");
    }
    for (auto& obj : scene.Objects())
        if (obj->Name() == "OnBtn_Home")
            if (auto* b = obj->GetComponent<eng::Button>()) {
                b->ClearBindings();
                b->Bind(&fd, "OnBtn_Home");
            }
}

}  // namespace

bool PrepareFreeDrive(int car, bool autopilot, std::string& error) {
    if (car >= CarCount()) {
        error = "--car " + std::to_string(car) + ": expected a car index from 0 to " + std::to_string(CarCount() - 1);
        return false;
    }
    ChunkCatalog cat;
    FreeDriveMap map;
    if (!LoadContent(cat, map, error)) return false;
    CurrentRun().menu.CurrentMode = 3;
    CurrentRun().launch.car = car;  // this run only: the store's choice stays the player's
    CurrentRun().launch.freeDrive.autopilot = autopilot;
    CurrentRun().launch.gamePlay.autopilot = false;
    return true;
}

void BuildFreeDriveScene(eng::Scene& scene) {
    ChunkCatalog cat;
    FreeDriveMap map;
    std::string error;
    if (!LoadContent(cat, map, error)) {
        // A broken data file: one message, and back to the mode list (as Home goes) rather
        // than an open map without a road.
        eng::Log::Error(error);
        eng::Platform::ShowToast("Free drive could not be loaded");
        CurrentRun().freeDrive.isMovingBack = true;
        eng::SceneManager::LoadScene("MainMenu");
        return;
    }

    eng::Camera* camera = BuildCameraRig(scene);
    camera->farClipPlane = 1200;

    // The free-drive controller publishes itself before the level controller is created.
    eng::GameObject* fdObj = scene.CreateObject("FreeDriveModeController");
    auto* fd = fdObj->AddComponent<FreeDriveModeController>();
    eng::GameObject* spawn = scene.CreateObject("playerSpawnPoint_FreeDrive");
    spawn->transform().SetPosition(map.spawnPosition);
    spawn->transform().SetEulerAngles(map.spawnRotation);
    fd->playerSpawnPoint_FreeDrive = spawn;

    eng::GameObject* gmObj = scene.CreateObject("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    gm->MainCamera = camera;
    gm->PlayerCam = camera;
    gm->ButtonSprite = "arrow";
    gm->SteeringSprite = "gear";
    BuildEnvironment(scene, *gm, nullptr);
    PrepareWater(*gm, map.waterHeight);

    // The open map.
    eng::GameObject* mapRoot = scene.CreateObject("FreeDriveMap");
    for (const LevelPlacement& p : map.objects) {
        eng::GameObject* o = eng::Instantiate(*MapTemplate(p.templateName), &mapRoot->transform());
        o->SetName(p.templateName);
        o->transform().SetLocalPosition(p.position);
        o->transform().SetLocalEulerAngles(p.rotation);
        o->transform().SetLocalScale(p.scale);
        o->SetActive(true);
    }

    // The endless road: its first chunk stands at the end of the on-ramp.
    eng::GameObject* genObj = scene.CreateObject("LevelLayoutGenerator");
    auto* gen = genObj->AddComponent<LevelLayoutGenerator>();
    BuildCatalogue(cat, *gen);
    for (const LevelChunkDataPtr& k : gen->levelChunkData)
        if (k->name == map.firstChunkKind) gen->firstChunk = k;
    const std::string firstVariant = map.firstChunkVariant.empty() ? cat.Find(map.firstChunkKind)->variants.front()
                                                                   : map.firstChunkVariant;
    eng::GameObject* first = eng::Instantiate(*ChunkTemplate(firstVariant), map.firstChunkPosition, eng::Quat(1, 0, 0, 0));
    first->SetActive(true);
    gen->firstChunkObject = first;
    gen->spawnPosition = map.firstChunkPosition;
    fd->roadGenerator = gen;

    for (eng::GameObject* car : PlayerCarTemplates()) gm->PlayerCars.push_back(car);

    BuildHud(scene, *gm);
    BuildPanels(scene, *gm);
    BuildAdInterface(scene, {&camera->gameObject()});
    AdaptInterface(scene, *gm, *fd);
    if (gm->GamePlay_Panel) {
        BuildFreeDriveGoals(gm->GamePlay_Panel->transform());
        LandmarkCallout* callout = BuildLandmarkCallout(gm->GamePlay_Panel->transform());
        callout->landmarks = MapLandmarks(MapLandmarks::FromMap(map));
        callout->mapRoot = mapRoot;
    }

    // Stuck (pinned against a ramp's side, on its roof): the reset button comes up, and the car
    // goes back on the road where it is, the map's drive to the on-ramp or the endless road; with
    // no road near, back to the spawn point.
    auto* stuck = gmObj->AddComponent<StuckWatch>();
    if (eng::GameObject* button = scene.Find("ResetButton")) {
        stuck->ResetButton = button;
        if (auto* b = button->GetComponent<eng::Button>()) {
            b->ClearBindings();
            b->Bind(stuck, "OnResetPressed");
        }
    }
    eng::Ref<FreeDriveModeController> fdRef = fd;
    stuck->fallbackReset = [fdRef] {
        if (FreeDriveModeController* f = fdRef.Get()) f->ReSpawn();
    };
    auto* road = gmObj->AddComponent<RoadReset>();
    eng::Ref<eng::GameObject> mapRef = mapRoot;
    eng::Ref<LevelLayoutGenerator> genRef = gen;
    std::vector<eng::Vec3> approach;
    for (const RoutePoint& p : map.route) approach.push_back(p.position);
    road->line = [mapRef, genRef, approach] {
        std::vector<eng::Vec3> line;
        if (eng::GameObject* m = mapRef.Get())
            for (const eng::Vec3& p : approach) line.push_back(m->transform().TransformPoint(p));
        if (LevelLayoutGenerator* g = genRef.Get())
            for (const LevelLayoutGenerator::LaidChunk& c : g->LiveChunks())
                if (c.chunk)
                    if (const ChunkRoute* r = c.chunk->GetComponent<ChunkRoute>())
                        for (const ChunkRoute::Point& p : r->WorldPoints()) line.push_back(p.position);
        return line;
    };

    auto* shift = scene.CreateObject("WorldOriginShift")->AddComponent<WorldOriginShift>();
    shift->generator = gen;
    shift->stayInPlace.push_back(gm->Water);

    if (CurrentRun().launch.freeDrive.autopilot) {
        auto* ap = scene.CreateObject("FreeDriveAutopilot")->AddComponent<FreeDriveAutopilot>();
        ap->generator = gen;
        ap->approachSpace = mapRoot;
        for (const RoutePoint& p : map.route) ap->approach.push_back({p.position, p.speed});
    }
}

}  // namespace game
