#pragma once
// The pieces of the "GamePlay_FreeDrive" scene builder: the chunk variants of the endless road
// and the open map's own pieces (templates), the chunk catalogue and the map read from content/,
// and the launch from the command line.
#include <string>
#include <vector>
#include "game/state/RunState.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

struct ChunkCatalog;
struct FreeDriveMap;

// How the next "GamePlay_FreeDrive" build is run is the run's CurrentRun().launch.freeDrive:
// the launcher (app, benchmarks) sets it.

// The side of a chunk's square cell (metres): every chunk's pivot is the centre of its first cell.
inline constexpr float kChunkCell = 40;

// Free-drive templates by name: the road chunks' variants ("Straight_Asphalt", ...) and the map's
// pieces ("Island", "HalfPipe", "Loop", "OnRamp"). Built once per run; null for an unknown name.
eng::GameObject* FreeDriveTemplate(const std::string& name);
const std::vector<std::string>& FreeDriveTemplateNames();
// The template a map object names: a free-drive template or else a course piece.
eng::GameObject* MapTemplate(const std::string& name);

// Every template the two files name exists (the map's objects are map or course pieces, the
// variants chunk templates) and the map's first chunk is a kind with the variant it names; false
// with one message naming the file and the field.
bool ValidateFreeDrive(const ChunkCatalog& cat, const FreeDriveMap& map, std::string& error);

// The "GamePlay_FreeDrive" scene.
void BuildFreeDriveScene(eng::Scene& scene);

// Sets the cross-scene values as the menu and the garage would for free drive (mode 3, the
// chosen car) and whether the autopilot drives. false with one message for a bad car index.
bool PrepareFreeDrive(int car, bool autopilot, std::string& error);

}  // namespace game
