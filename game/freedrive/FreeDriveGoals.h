#pragma once
// FreeDriveGoals: free drive's goals on the HUD — the distance of this drive, and the bests of
// distance, jump, airtime and top speed kept in the store. A beaten best flashes "NEW BEST" with
// its name; the bests are saved together in one batch, at a landing that beat one and otherwise
// at most once a second while a best keeps moving, and when the drive ends.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/freedrive/DriveRecords.h"

namespace eng {
class Text;
}

namespace game {

class FreeDriveGoals : public eng::Component {
public:
    // Store keys, whole numbers: metres, tenths of a metre, hundredths of a second, km/h.
    static inline const std::string kBestDistanceKey = "freedrive_best_distance";
    static inline const std::string kBestJumpKey = "freedrive_best_jump_dm";
    static inline const std::string kBestAirtimeKey = "freedrive_best_airtime_cs";
    static inline const std::string kBestSpeedKey = "freedrive_best_speed";
    static constexpr float kFlashSeconds = 2.0f;
    static constexpr float kSaveEvery = 1.0f;

    eng::Ref<eng::Text> distanceText;  // "1,234 m"
    eng::Ref<eng::Text> bestsText;     // the four bests
    eng::Ref<eng::Text> newBestText;   // "NEW BEST", shown while flashing
    eng::Ref<eng::Text> newBestWhat;   // which best, and its new value

    static DriveBests LoadBests();
    // Writes all four bests in one batch; false when the store refused it.
    static bool SaveBests(const DriveBests& b);
    // "LONGEST JUMP 42.3 m" and the like, for one Record.
    static std::string RecordText(int record, const DriveBests& b);
    static std::string BestsLine(const DriveBests& b);

    const DriveRecords& Records() const { return records_; }
    bool Flashing() const { return flash_ > 0; }
    int Saves() const { return saves_; }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Describe(eng::ClassInfo<FreeDriveGoals>& c);

private:
    void Save();
    DriveRecords records_;
    bool dirty_ = false;
    float sinceSave_ = 0;
    float flash_ = 0;
    int saves_ = 0;
};

}  // namespace game
