#pragma once
// loading: loads the scene named `Level` in the background behind a progress bar and lets it
// replace this scene only after a minimum showing. The bar sits at 5% for 5 s, then follows the
// real load progress up to 90%, then creeps toward 100% (each frame closing frame time / 5 of
// the gap) and the scene is released once the bar's target reaches 95%. A key press, a click or
// a tap cuts the waiting short: the load starts at once and the scene is released as soon as it
// is loaded.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Image;
struct AsyncLoad;
}

namespace game {

class loading : public eng::Component {
public:
    static constexpr float kStartFill = 0.05f;      // the bar's fill while waiting
    static constexpr float kWaitSeconds = 5.0f;     // before the load starts
    static constexpr float kLoadedProgress = 0.9f;  // the engine's "loaded, waiting for release"
    static constexpr float kReleaseAt = 0.95f;      // the creep's release threshold
    static constexpr float kCreepSeconds = 5.0f;    // the creep closes frame time / this per frame

    std::string Level;
    std::shared_ptr<eng::AsyncLoad> op;
    float Progress = 0;
    bool isProgress = false;
    bool isStart = true;
    bool ManualLoad = false;
    bool Load = false;
    bool skipped = false;  // the player asked to get on
    eng::Ref<eng::Image> loadingBar;

    void OnStart() override;
    void OnUpdate() override;
    void _LoadScene();

    static void Describe(eng::ClassInfo<loading>& c);

private:
    void Load_Scene();
    eng::Sequence Load_Level();
};

}  // namespace game
