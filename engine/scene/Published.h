#pragma once
// The published-instance rules of components that other components reach through a static
// `Instance` (or `instance`) slot: a controller publishes itself when created and clears the slot
// when it dies, but only if the slot still names it (a newer copy may have taken it); a
// persistent object keeps the first copy alive across scene loads and a second copy destroys its
// own object.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace eng {

// Clears `slot` when it names `self`; true when it did.
template <class T>
bool Unpublish(Ref<T>& slot, const T* self) {
    if (slot.Get() != self) return false;
    slot.Reset();
    return true;
}
template <class T>
bool Unpublish(T*& slot, const T* self) {
    if (slot != self) return false;
    slot = nullptr;
    return true;
}

// The persistent-object rule: when another live copy holds `slot`, destroys `self`'s object and
// returns false; otherwise publishes `self`, keeps its object across scene loads and returns true.
template <class Slot, class T>
bool KeepFirstCopy(Slot& slot, T* self) {
    if (slot && slot != self) {
        Destroy(&self->gameObject());
        return false;
    }
    slot = self;
    MakePersistent(&self->gameObject());
    return true;
}

}  // namespace eng
