#pragma once
// Shows the garage scenery while this component is enabled and hides it when it is disabled, so
// one switch takes the whole set in and out.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class GarrageEnvironmentActivator : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> garrageSceneObjects;

    void OnEnable() override { SetAll(true); }
    void OnDisable() override { SetAll(false); }

    static void Describe(eng::ClassInfo<GarrageEnvironmentActivator>&) {}

private:
    void SetAll(bool on) {
        for (auto& o : garrageSceneObjects)
            if (o) o->SetActive(on);
    }
};

}  // namespace game
