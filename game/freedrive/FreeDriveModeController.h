#pragma once
// The free-drive controller (mode 3): spawns the chosen car at the map's one spawn point, puts it
// back there when it falls into the water or the player asks for a respawn, and takes the player
// back to the main menu. The level controller runs in the same scene and supplies the car
// templates, the panels, the water and the splash; when it is created it has this controller
// spawn the car (LevelMode::SpawnCar, GenerateFreeDrive), so this controller's object is made
// before the level controller's.
#include "engine/scene/Ref.h"
#include "game/state/RunState.h"
#include "game/stunt/LevelMode.h"

namespace game {

class LevelLayoutGenerator;

class FreeDriveModeController : public LevelMode {
public:
    static inline eng::Ref<FreeDriveModeController> Instance;
    // Home raises the run's CurrentRun().freeDrive.isMovingBack; the main menu reads and lowers it.

    eng::Ref<eng::GameObject> playerSpawnPoint_FreeDrive;
    int Current_Car = 0;
    // The endless road, laid again from the on-ramp at every respawn (the chunks behind the place
    // where the car fell are gone, so the old road could not be reached from the spawn point).
    eng::Ref<LevelLayoutGenerator> roadGenerator;

    void OnCreate() override;
    void OnDestroy() override;
    // Spawns the chosen car (GenerateFreeDrive) and answers the index it drives.
    int SpawnCar(int chosen) override;

    void GenerateFreeDrive();
    void WaterDrop();
    void ReSpawn();
    void ActivateRB();
    void SetCarPosition();
    void OnBtn_Home();

    static void Describe(eng::ClassInfo<FreeDriveModeController>& c);
};

}  // namespace game
