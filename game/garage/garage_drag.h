#pragma once
// The garage's drag surface: an interface element over the showroom that passes the player's
// drags to the garage camera, which starts orbiting on the first one.
#include "engine/scene/Component.h"
#include "engine/systems/ui/PointerHandler.h"
#include "game/garage/CameraMove.h"

namespace game {

class garage_drag : public eng::Component, public eng::PointerHandler {
public:
    bool WantsDrag() const override { return true; }
    void OnDrag(const eng::PointerEventData& data) override {
        if (CameraMove* cam = CameraMove::instance.Get()) cam->OnDrag(data);
    }
    void OnEndDrag(const eng::PointerEventData& data) override {
        if (CameraMove* cam = CameraMove::instance.Get()) cam->OnEndDrag(data);
    }

    static void Describe(eng::ClassInfo<garage_drag>&) {}
};

}  // namespace game
