/*
 * Passes a component's requests on: enabling goes to Lifecycle, while sequences and delayed calls
 * go to the current SceneContext's sequences with the component as their owner. Methods called by
 * name are looked up in type_, so only those described through ClassInfo can be reached. owner_
 * and type_ start null and are filled in when the component is attached.
 */
#include "engine/scene/Component.h"

#include "engine/base/Misuse.h"
#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Until the object is live only the flag changes, and no hook runs from here.
    if (!owner_ || !Lifecycle::IsLive(*owner_)) return;
    if (on) {
        if (owner_->ActiveInHierarchy()) {
            // Create goes before Enable, so a component first enabled here has its creation step
            // behind it.
            Lifecycle::Create(*this);
            Lifecycle::Enable(*this);
        }
    } else {
        Lifecycle::Disable(*this, false);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence seq) {
    // A hidden or destroyed owner runs no sequences, by rule; with no engine it would never run.
    if (!seq.Valid() || !owner_ || !owner_->ActiveInHierarchy() || destroyed_) return {};
    if (ENG_MISUSE(!SceneContext::HasCurrent(), Type().name, ": a sequence started with no engine running never runs"))
        return {};
    return SceneContext::Current().Sequences().Start(*this, std::move(seq));
}

// Stopping, cancelling and asking need no engine: with none running nothing was scheduled.
void Component::StopSequence(SequenceHandle h) {
    if (SceneContext::HasCurrent()) SceneContext::Current().Sequences().Stop(h);
}

void Component::StopAllSequences() {
    if (SceneContext::HasCurrent()) SceneContext::Current().Sequences().StopAll(*this);
}

void Component::Invoke(const std::string& method, float delay) {
    // A repeat of 0 asks for a single call: Invoke("Respawn", 2) becomes
    // InvokeRepeating("Respawn", 2, 0).
    InvokeRepeating(method, delay, 0);
}

void Component::InvokeRepeating(const std::string& method, float delay, float repeat) {
    // The name is checked now, so a misspelt one warns at the request, not when the delay ends.
    if (!type_ || !type_->Method(method)) {
        Log::Warning(Type().name, ": no method named ", method, " to call later");
        return;
    }
    if (ENG_MISUSE(!SceneContext::HasCurrent(), Type().name, ": Invoke(\"", method, "\") with no engine running never calls it"))
        return;
    SceneContext::Current().Sequences().Invoke(*this, method, delay, repeat, {});
}

void Component::CancelInvoke() {
    if (SceneContext::HasCurrent()) SceneContext::Current().Sequences().CancelInvoke(*this, "");
}

void Component::CancelInvoke(const std::string& method) {
    if (SceneContext::HasCurrent()) SceneContext::Current().Sequences().CancelInvoke(*this, method);
}

bool Component::IsInvoking(const std::string& method) const {
    return SceneContext::HasCurrent() && SceneContext::Current().Sequences().IsInvoking(*this, method);
}

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    const MethodInfo* m = type_ ? type_->Method(method) : nullptr;
    if (!m) return false;
    // The argument's kind is not compared with the method's: one described with an int reads
    // arg.i, whichever member the caller filled.
    m->call(*this, arg);
    return true;
}

}  // namespace eng
