#pragma once
// The course's title, shown large at the top of the screen as the level starts: it stands for a
// few seconds of play, fades and is gone for the rest of the level. A level without a title
// shows nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
}

namespace game {

class LevelTitleCard : public eng::Component {
public:
    eng::Ref<eng::Text> text;
    float showFor = 3.0f;  // seconds at full strength, counted while the interface shows
    float fadeFor = 0.6f;  // seconds of fading out

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<LevelTitleCard>& c);

private:
    float shown_ = 0;
};

}  // namespace game
