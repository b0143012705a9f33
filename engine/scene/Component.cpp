#include "engine/scene/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !Lifecycle::IsLive(*owner_)) return;
    if (on) {
        if (owner_->ActiveInHierarchy()) {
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
    if (!seq.Valid() || !owner_ || !owner_->ActiveInHierarchy() || destroyed_ || !Engine::HasCurrent())
        return {};
    return Engine::Current().Sequences().Start(*this, std::move(seq));
}

void Component::StopSequence(SequenceHandle h) {
    if (Engine::HasCurrent()) Engine::Current().Sequences().Stop(h);
}

void Component::StopAllSequences() {
    if (Engine::HasCurrent()) Engine::Current().Sequences().StopAll(*this);
}

void Component::Invoke(const std::string& method, float delay) {
    InvokeRepeating(method, delay, 0);
}

void Component::InvokeRepeating(const std::string& method, float delay, float repeat) {
    if (!type_ || !type_->Method(method)) {
        Log::Warning(Type().name, ": no method named ", method, " to call later");
        return;
    }
    if (Engine::HasCurrent()) Engine::Current().Sequences().Invoke(*this, method, delay, repeat, {});
}

void Component::CancelInvoke() {
    if (Engine::HasCurrent()) Engine::Current().Sequences().CancelInvoke(*this, "");
}

void Component::CancelInvoke(const std::string& method) {
    if (Engine::HasCurrent()) Engine::Current().Sequences().CancelInvoke(*this, method);
}

bool Component::IsInvoking(const std::string& method) const {
    return Engine::HasCurrent() && Engine::Current().Sequences().IsInvoking(*this, method);
}

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    const MethodInfo* m = type_ ? type_->Method(method) : nullptr;
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

}  // namespace eng
