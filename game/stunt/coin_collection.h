#pragma once
// A coin on the course: picked up once, it hides and sends a coin icon flying to the HUD counter.
#include "engine/scene/Component.h"

namespace eng { class AudioSource; }

namespace game {

class coin_collection : public eng::Component {
public:
    eng::Ref<eng::GameObject> Coin;
    eng::Ref<eng::GameObject> Effect;
    eng::Ref<eng::GameObject> Burst;  // sparks shown at the pickup
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::GameObject> DiamondTemplate;
    eng::Ref<eng::GameObject> temp;
    bool isTrigger = false;

    void OnStart() override { isTrigger = false; }
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<coin_collection>& c);
};

}  // namespace game
