#pragma once
// The water under the course: the player's car falling in is lost (once, until the respawn re-arms
// the water); after the finish line, or while already lost, it only splashes.
#include "engine/scene/Published.h"
#include "engine/scene/Component.h"

namespace game {

class Boundary : public eng::Component {
public:
    static inline eng::Ref<Boundary> instance;

    bool isTrigger = false;
    eng::Ref<eng::GameObject> waterSplash;  // the last splash made

    void OnStart() override { instance = this; }
    void OnDestroy() override {
        eng::Unpublish(instance, this);
    }
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<Boundary>& c);

private:
    void Splash(const eng::GameObject& at);
};

}  // namespace game
