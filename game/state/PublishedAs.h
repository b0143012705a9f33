#pragma once
// A scene's controller published under an interface that a lower floor declares, so the lower
// floor calls it through the interface and never includes the controller (the cars and the ad
// manager reach the level controller this way). Like a published `Instance` it reads as empty
// once the controller is destroyed, and the first controller published keeps it.
#include "engine/scene/Component.h"
#include "engine/scene/Published.h"
#include "engine/scene/Ref.h"

namespace game {

template <class Interface>
class PublishedAs {
public:
    void Publish(eng::Component& owner, Interface& as) {
        if (owner_) return;
        owner_ = &owner;
        as_ = &as;
    }
    void Unpublish(const eng::Component& owner) {
        if (eng::Unpublish(owner_, &owner)) as_ = nullptr;
    }
    Interface* Get() const { return owner_ ? as_ : nullptr; }

private:
    eng::Ref<eng::Component> owner_;
    Interface* as_ = nullptr;
};

}  // namespace game
