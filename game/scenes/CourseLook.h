#pragma once
// The looks of the stunt courses: each level file names one ("noon", "dusk", "storm" ...), and the
// look sets the scene's fog, sun, ambient light and water, and gives the level controller its three
// sky variants with the weather that belongs to each. The controller still draws one variant at
// random per run; the look decides which three there are, so one course is always a clear noon,
// another always dusk, and neighbouring levels do not look alike.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Scene;
}

namespace game {

class GameManager;

enum class WeatherKind { None, Motes, Rain, Downpour, Snow, Fireflies, Embers };

struct SkyVariant {
    eng::Color top, horizon, ground;
    eng::Color fog;
    WeatherKind weather = WeatherKind::None;
};

struct CourseLookData {
    std::string name;
    SkyVariant skies[3];
    float fogDensity = 0.0022f;
    eng::Color sun{1.0f, 0.96f, 0.88f, 1};
    float sunIntensity = 1.1f;
    eng::Vec3 sunAngles{48, -35, 0};
    eng::Color ambient{0.55f, 0.6f, 0.7f, 1};
    float ambientIntensity = 1.0f;
    eng::Color water{0.1f, 0.45f, 0.65f, 1};
};

// nullptr for a name that is not in the table.
const CourseLookData* FindCourseLook(const std::string& name);
const std::vector<std::string>& CourseLookNames();
// The look a course without one gets: the clear day the scene always had.
const CourseLookData& DefaultCourseLook();

// Applies `look` to the scene being built (fog, sun, ambient light) and to the controller's sky
// and weather lists. The water takes `look.water` where the scene makes it.
void ApplyCourseLook(eng::Scene& scene, GameManager& gm, const CourseLookData& look);

// Keeps the fog in step with the sky variant the controller picked (it runs after the
// controller's creation step, which makes the pick).
class LookFog : public eng::Component {
public:
    std::vector<eng::Color> fogBySky;  // one per entry of GameManager::skyBox
    eng::Color levelZeroFog;           // levels 0 and 1 keep the scene's own sky and this fog
    void OnStart() override;
};

// A field of weather motes (drops, flakes, sparks) that stays around the camera and falls, each
// mote wrapping to the top of the field when it reaches the bottom.
class WeatherField : public eng::Component {
public:
    float fallSpeed = 12;     // m/s; negative rises (embers)
    float drift = 0;          // m/s sideways, along x
    float halfWidth = 40, height = 30;  // the field's size around the camera
    void OnLateUpdate() override;
};

}  // namespace game
