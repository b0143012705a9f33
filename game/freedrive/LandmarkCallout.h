#pragma once
// LandmarkCallout: shows "BIG JUMP!", "LOOP!" or "HALF-PIPE!" on the free-drive HUD for a moment
// when the player's car drives into that piece of the map, once per pass. The landmarks are in
// map coordinates; the map's root is read each step, so a world-origin shift moves them along.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/freedrive/MapLandmarks.h"

namespace eng {
class Text;
}

namespace game {

class LandmarkCallout : public eng::Component {
public:
    static constexpr float kShowSeconds = 1.5f;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> mapRoot;  // null: the map stands at the world origin
    MapLandmarks landmarks;

    bool Showing() const { return show_ > 0; }
    const std::string& Last() const { return last_; }
    int Announced() const { return announced_; }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<LandmarkCallout>& c);

private:
    float show_ = 0;
    std::string last_;
    int announced_ = 0;
};

}  // namespace game
