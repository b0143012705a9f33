#pragma once
// The pieces of the "GamePlay" scene builder: environment, course templates, level descriptors,
// HUD and panels. Each helper wires what it makes into the level controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/state/RunState.h"

namespace eng {
class GameObject;
class Mesh;
class Material;
class Scene;
class Transform;
class Camera;
}

namespace game {

class GameManager;
struct LevelFile;
struct SceneLevel;

// How the next "GamePlay" build is run is the run's CurrentRun().launch.gamePlay
// (game/state/RunState.h): the launcher (app, level checker, editor) sets it.

// The level's world mapping: what the level root does to the file's coordinates.
eng::Vec3 LevelToWorld(int level, const eng::Vec3& p);
// The other way: a world point in the level file's coordinates.
eng::Vec3 WorldToLevel(int level, const eng::Vec3& p);

// Course-piece templates, built once into the engine's template holder.
eng::GameObject* CourseTemplate(const std::string& name);
const std::vector<std::string>& CourseTemplateNames();
// A new empty template among the course templates (for the builders of the pieces).
eng::GameObject* NewTemplate(const std::string& name);
eng::GameObject* MakeFinishLine();
// The race finish line and the computer cars' stop zone (RaceTemplates.cpp).
eng::GameObject* MakeRaceFinishLine();
eng::GameObject* MakeAiStopZone();
// A one-shot burst of particles going up from the object, shown by showing the object.
void AddBurst(eng::GameObject& obj, const eng::Color& colour, float speed, float gravity, int count);
// The water splash, a short-lived effect.
eng::GameObject* WaterSplashTemplate();

// Adds a solid piece: the mesh drawn with the material and used as its static collider.
void AddSolid(eng::GameObject& obj, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat);
// Adds a solid box of that size centred on the object.
void AddSolidBox(eng::GameObject& obj, const eng::Vec3& size, std::shared_ptr<eng::Material> mat);
// Adds a trigger box (centre and size in the object's space).
void AddTriggerBox(eng::GameObject& obj, const eng::Vec3& center, const eng::Vec3& size);
// A plain coloured box under a parent, drawn only.
eng::GameObject* AddBoxModel(eng::Transform& parent, const std::string& name, const eng::Vec3& pos,
                             const eng::Vec3& size, std::shared_ptr<eng::Material> mat);

// A level descriptor (an inactive object with a GenerateLevel) for a level file. Fields that the
// file sets on a copy make a variant template. false with a message naming file and field for a
// template or field that does not exist.
eng::GameObject* BuildLevelDescriptor(eng::Scene& scene, const LevelFile& lf, std::string& error);
// The same for a level that has passed ValidateLevel (a scene's level, checked as it was read).
eng::GameObject* BuildCheckedLevelDescriptor(eng::Scene& scene, const LevelFile& lf, std::string& error);
// Checks the template and field names of a level file against the course templates.
bool ValidateLevel(const LevelFile& lf, std::string& error);

// The level index the scene will play, by the level controller's own rule.
int LevelToPlay();

void BuildEnvironment(eng::Scene& scene, GameManager& gm, const LevelFile* lf);
void BuildHud(eng::Scene& scene, GameManager& gm);
void BuildPanels(eng::Scene& scene, GameManager& gm);
eng::Camera* BuildCameraRig(eng::Scene& scene);
// The "GamePlay" scene.
void BuildGamePlayScene(eng::Scene& scene);
// The stunt level scene built from `sl` (the race scene lays its race over it). The level intro
// flies as the scene starts when `withIntro`. Null for a broken level file: the game is then
// on its way back to the menu.
GameManager* BuildStuntLevel(eng::Scene& scene, const SceneLevel& sl, bool withIntro);

}  // namespace game
