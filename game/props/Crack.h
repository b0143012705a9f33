#pragma once
// A crack mark on the road: when fire (a collider tagged "fire") reaches it, it flashes up fully
// and fades out at `Speed` alpha per second, one physics step at a time. A hit while it fades is
// ignored; one after the fade starts it again. The mark is a flat quad whose first material's
// colour is the mark's colour (the renderer's own copy).
#include "engine/scene/Component.h"

namespace eng { class MeshRenderer; }

namespace game {

class Crack : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> _sprite;
    eng::Color clr{1, 1, 1, 0};
    float Speed = 0.5f;
    bool isTrigger = false;

    void OnCreate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // The mark's colour now.
    eng::Color SpriteColor() const;

    static void Describe(eng::ClassInfo<Crack>& c);

private:
    eng::Sequence setAlpha0();
    void SetSpriteColor(const eng::Color& c);
};

}  // namespace game
