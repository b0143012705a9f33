#pragma once
// A collected coin's icon flying to the HUD's coin counter; on arrival it counts the coin.
#include "engine/scene/Component.h"

namespace eng { class RectTransform; }

namespace game {

class MoveDiamond : public eng::Component {
public:
    eng::Ref<eng::RectTransform> Diamond;
    eng::Vec2 startPosition{0};
    eng::Vec2 EndPosition{0};
    bool canMove = false;
    float speed = 1000;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<MoveDiamond>& c);
};

}  // namespace game
