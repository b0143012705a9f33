// PhysicsWorld: one physics step, and the trigger and collision reports that follow it.
#include <algorithm>
#include <map>

#include <LinearMath/btTransformUtil.h>

#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Collision.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/PhysicsWorldImpl.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Carries poses from the scene into Bullet, simulates, carries them back and only then calls game
// hooks. `written` is the pose the two sides last agreed on: PreStep compares it with the
// Transform to find moves made by code, and PostStep compares it with the body to find moves made
// by the simulation. PreStep also saves each dynamic body's velocity, which ReportContacts needs
// because the solver has changed it by then. The hooks come last, so they see finished poses and
// run outside the Bullet step.
void PhysicsWorld::Step(float dt) {
    SyncStructure();
    impl_->PreStep(dt);
    // Exactly one fixed Bullet step; wheels run inside it, before its integration.
    impl_->stepping = true;
    // With 0 as the substep limit Bullet simulates the whole of dt at once and keeps no remainder,
    // so the poses PostStep reads are simulated ones, not interpolated ones.
    impl_->world->stepSimulation(dt, 0, dt);
    impl_->stepping = false;
    impl_->PostStep();
    ++impl_->steps;
    impl_->ReportContacts();
}

// Bodies go first, then colliders. Each body takes a new pose if code moved it, then either its
// platform velocity (kinematic) or its drag (dynamic and awake).
void PhysicsWorldImpl::PreStep(float dt) {
    CloseGaps();
    for (auto& bp : bodies) {
        BodyEntry& e = *bp;
        if (!e.body || !e.inWorld) continue;
        btRigidBody& body = *e.body;
        const Transform& t = e.rb->transform();
        if (t.HasChanged()) {
            Quat rot = t.Rotation();
            // Bullet places a body at its centre of mass, so the offset is rotated and added: an
            // unrotated object at (0, 1, 0) with `com` (0, 0.5, 0) has its body at (0, 1.5, 0).
            // PostStep subtracts the same offset.
            btTransform pose = ToBt(t.Position() + rot * e.com, rot);
            // The change flag may be set with the pose unchanged; comparing keeps such a write
            // from waking the body.
            if (!(pose == e.written)) {
                // A dynamic body is teleported; a kinematic one moves there (below).
                body.setWorldTransform(pose);
                if (!e.kinematic) body.setInterpolationWorldTransform(pose);
                e.written = pose;
                body.activate(true);
                if (!e.kinematic) world->updateSingleAabb(&body);
            }
            t.ClearChanged();
        }
        if (e.kinematic) {
            // Runs even when the platform did not move: the history needs one pose per step, or a
            // stopped platform would keep its old velocity.
            SetKinematicVelocity(e, dt);
            continue;
        }
        if (body.isActive()) {
            // Damping with the game meaning; Bullet's own damping is off.
            float lin = 1.0f / (1.0f + dt * e.rb->Drag());
            // Dividing, rather than subtracting, keeps a large drag from reversing the motion:
            // with dt 0.02 and drag 5 the factor is 1 / 1.1, so 10 m/s becomes about 9.09.
            float ang = 1.0f / (1.0f + dt * e.rb->AngularDrag());
            // The factor works per axis, so an axis with factor 0 loses any velocity it had picked
            // up.
            btVector3 v = body.getLinearVelocity() * body.getLinearFactor() * lin;
            btVector3 w = body.getAngularVelocity() * body.getAngularFactor() * ang;
            body.setLinearVelocity(v);
            body.setAngularVelocity(w);
        }
        e.preStepVelocity = FromBt(body.getLinearVelocity());
    }
    std::vector<const Transform*> moved;
    if (fullScan) {
        for (auto& cp : colliders) MoveCollider(*cp, moved);
    } else {
        // Colliders on bodies every step; static ones only when their transform changed.
        for (ColliderEntry* e : this->moving) MoveCollider(*e, moved);
        for (size_t i = 0; i < changed.size(); ++i) {
            auto it = byTransform.find(changed[i]);
            if (it == byTransform.end()) continue;
            for (ColliderEntry* e : it->second)
                if (!e->attached) MoveCollider(*e, moved);
        }
    }
    changed.clear();
    // Colliders on one object share its change flag, so clear it once every collider has looked.
    for (const Transform* t : moved) t->ClearChanged();
}

// An attached collider is judged by its last pose alone, because the body loop may already have
// cleared the flag on a shared transform. An unattached one must have its flag set, and its
// transform goes into `moved` even if the pose proves equal, so that the flag still gets cleared.
void PhysicsWorldImpl::MoveCollider(ColliderEntry& e, std::vector<const Transform*>& moved) {
    if (!e.object) return;
    const Transform& t = *e.xf;
    bool changed = t.HasChanged();
    if (!e.attached) {
        if (!changed) return;
        moved.push_back(&t);
    }
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    if (pos == e.lastPos && rot == e.lastRot) return;
    e.lastPos = pos;
    e.lastRot = rot;
    // The centre is scaled in local space before it is rotated: centre (0, 1, 0) at scale 2 lies 2
    // units along the object's own up axis.
    Vec3 centre = rot * (e.scale * e.collider->ShapeCenter());
    e.object->setWorldTransform(ToBt(pos + centre, rot));
    world->updateSingleAabb(e.object.get());
}

void PhysicsWorldImpl::SetKinematicVelocity(BodyEntry& e, float dt) {
    // Code usually moves platforms once per frame, and frames do not line up with the fixed
    // steps (60 against 50 a second): one step sees one frame's move, the next two. What stands
    // on the platform is carried with the platform's velocity over the last few steps instead,
    // which is steady; Bullet derives the body's velocity from the previous pose, so that pose
    // is set to where the steady velocity would have come from.
    btRigidBody& body = *e.body;
    const btTransform& now = body.getWorldTransform();
    // A jump of more than kKinematicJump in one step is a teleport: it carries nothing along.
    if (!e.kinematicHistory.empty() &&
        (now.getOrigin() - e.kinematicHistory.back().getOrigin()).length() > kKinematicJump)
        e.kinematicHistory.clear();
    e.kinematicHistory.push_back(now);
    // n steps of motion need n + 1 poses, hence the extra one.
    if (int(e.kinematicHistory.size()) > kKinematicWindow + 1)
        e.kinematicHistory.erase(e.kinematicHistory.begin());
    const btTransform& old = e.kinematicHistory.front();
    // The first pose after a start or a teleport gives a span of 0, so the velocity stays zero.
    // Four poses from x = 0 to x = 0.3 at dt 0.02 span 0.06 s and give 5 m/s, however unevenly the
    // moves fell between them.
    float span = dt * float(e.kinematicHistory.size() - 1);
    btVector3 lin(0, 0, 0), ang(0, 0, 0);
    if (span > 0) btTransformUtil::calculateVelocity(old, now, span, lin, ang);
    btTransform previous;
    // Steps back from the current pose by one dt; at 5 m/s and dt 0.02 that is 0.1 behind. It has
    // to be in place before stepSimulation, where Bullet reads it.
    btTransformUtil::integrateTransform(now, lin, ang, -dt, previous);
    body.setInterpolationWorldTransform(previous);
}

void PhysicsWorldImpl::PostStep() {
    CloseGaps();
    for (auto& bp : bodies) {
        BodyEntry& e = *bp;
        if (!e.body || !e.inWorld || e.kinematic) continue;
        const btTransform& pose = e.body->getWorldTransform();
        // A body that did not move, such as a sleeping one, leaves its Transform untouched.
        if (pose == e.written) continue;
        e.written = pose;
        Quat rot = FromBt(pose.getRotation());
        Vec3 pos = FromBt(pose.getOrigin()) - rot * e.com;
        Transform& t = e.rb->transform();
        t.SetPositionAndRotation(pos, rot);
        // This write must not pass for a move by code. Adding the centre of mass offset back can
        // differ from `written` in the last bits, and PreStep would then teleport and wake the
        // body.
        t.ClearChanged();
    }
}

namespace {

enum class TriggerEvent { Enter, Stay, Exit };

// Calls `f` on every running component of the object (a snapshot: hooks may add or remove).
template <class F>
void SendTo(GameObject* obj, F&& f) {
    if (!obj || !obj->ActiveInHierarchy() || obj->IsDestroyed()) return;
    std::vector<Ref<Component>> comps;
    comps.reserve(obj->Components().size());
    for (auto& c : obj->Components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || c->IsDestroyed() || !c->enabled() || !c->Created()) continue;
        // A hook just called may have deactivated the object; its remaining components then hear
        // nothing.
        if (!obj->ActiveInHierarchy()) return;
        f(*c);
    }
}

// The collider's object, then its body's object when that is another object.
std::vector<GameObject*> Receivers(Collider& c) {
    std::vector<GameObject*> out{&c.gameObject()};
    if (Rigidbody* rb = c.AttachedRigidbody())
        if (&rb->gameObject() != &c.gameObject()) out.push_back(&rb->gameObject());
    return out;
}

}  // namespace

// Gathers all pairs from Bullet before calling any hook, since hooks may change the world. Pairs
// are held as serials, not pointers, so a collider that a hook removes is simply not found later.
// Triggers are delivered before collisions.
void PhysicsWorldImpl::ReportContacts() {
    std::set<PairKey> trig;
    struct ContactInfo {
        unsigned colliderA, colliderB;
        ContactPoint point;
        Vec3 velA{0}, velB{0};
    };
    std::map<PairKey, ContactInfo> contacts;
    auto serialOf = [this](Collider* c) -> unsigned {
        ColliderEntry* e = c ? Find(c) : nullptr;
        // 0 stands for a collider that is not registered; points with such a side are skipped.
        return e ? e->serial : 0;
    };
    auto velocityOf = [this](ObjectTag* t) -> Vec3 {
        if (!t->body) return Vec3(0);
        BodyEntry* e = Find(t->body);
        return e ? e->preStepVelocity : Vec3(0);
    };
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        ObjectTag* ta = TagOf(a);
        ObjectTag* tb = TagOf(b);
        if (!ta || !tb) continue;
        bool trigA = !a->hasContactResponse(), trigB = !b->hasContactResponse();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            unsigned sa = serialOf(ta->ColliderAt(p.m_index0));
            unsigned sb = serialOf(tb->ColliderAt(p.m_index1));
            if (!sa || !sb) continue;
            if (trigA || trigB) {
                // Bullet also keeps points that are close but still apart; a trigger counts only
                // real touch or overlap.
                if (p.getDistance() > 0) continue;
                // The trigger comes first in the pair, so the order matters here, unlike in the
                // contact key below.
                if (trigA) trig.insert({sa, sb});
                if (trigB) trig.insert({sb, sa});
                continue;
            }
            if (p.getDistance() > 0.01f) continue;
            // Keyed by the two tags, smaller serial first, so 7 against 3 and 3 against 7 are both
            // {3, 7}. The first point within 0.01 speaks for the whole pair, whichever of their
            // colliders it belongs to.
            PairKey key{std::min(ta->serial, tb->serial), std::max(ta->serial, tb->serial)};
            if (contacts.count(key)) continue;
            ContactInfo info;
            info.colliderA = sa;
            info.colliderB = sb;
            info.point.point = FromBt(p.getPositionWorldOnB());
            info.point.normal = FromBt(p.m_normalWorldOnB);  // from B toward A
            info.point.separation = p.getDistance();
            info.velA = velocityOf(ta);
            info.velB = velocityOf(tb);
            contacts[key] = info;
        }
    }

    auto lookup = [this](unsigned s) -> Collider* {
        auto it = colliderBySerial.find(s);
        return it == colliderBySerial.end() ? nullptr : it->second;
    };
    auto deliver = [&](const PairKey& k, TriggerEvent ev) {
        Collider* t = lookup(k.a);
        Collider* o = lookup(k.b);
        if (!t || !o) return;
        // Either collider may be destroyed by a hook, so the refs are tested again before each
        // call and before the second side.
        Ref<Collider> tr(t), orr(o);
        auto call = [ev](Component& c, Collider& other) {
            if (ev == TriggerEvent::Enter) c.OnTriggerEnter(other);
            else if (ev == TriggerEvent::Stay) c.OnTriggerStay(other);
            else c.OnTriggerExit(other);
        };
        for (GameObject* g : Receivers(*t))
            SendTo(g, [&](Component& c) { if (orr) call(c, *orr); });
        if (!tr || !orr) return;
        for (GameObject* g : Receivers(*orr))
            SendTo(g, [&](Component& c) { if (tr) call(c, *tr); });
    };
    std::set<PairKey> previous = std::move(triggerPairs);
    // Stored before any hook runs, while the loops below walk local sets that hooks cannot alter.
    triggerPairs = trig;
    // If the last step had {3, 7} and this one has {3, 7} and {3, 9}, the first gets Stay and the
    // second Enter. A pair found only in `previous` gets Exit, unless one of its colliders is
    // gone.
    for (const PairKey& k : trig)
        deliver(k, previous.count(k) ? TriggerEvent::Stay : TriggerEvent::Enter);
    for (const PairKey& k : previous)
        if (!trig.count(k)) deliver(k, TriggerEvent::Exit);

    std::set<PairKey> now;
    for (auto& [k, info] : contacts) now.insert(k);
    std::set<PairKey> before = std::move(contactPairs);
    contactPairs = now;
    for (auto& [k, info] : contacts) {
        // Only new pairs are reported; a pair has to be absent for a step before it can enter
        // again.
        if (before.count(k)) continue;
        Collider* ca = lookup(info.colliderA);
        Collider* cb = lookup(info.colliderB);
        if (!ca || !cb) continue;
        Ref<Collider> ra(ca), rb(cb);
        auto side = [](Collider& self, Collider& other, const Vec3& vSelf, const Vec3& vOther,
                       const ContactPoint& p, bool flip) {
            Collision c;
            c.collider = &other;
            c.gameObject = &other.gameObject();
            c.rigidbody = other.AttachedRigidbody();
            c.relativeVelocity = vSelf - vOther;
            ContactPoint cp = p;
            cp.thisCollider = &self;
            cp.otherCollider = &other;
            // The stored normal points from B toward A, so flipping it for B makes it point toward
            // the receiver on both sides. The relative velocity is likewise the receiver's minus
            // the other's.
            if (flip) cp.normal = -cp.normal;
            c.contacts.push_back(cp);
            return c;
        };
        // Both reports are built before any hook runs, so what A's hooks do to velocities or
        // bodies does not alter what B is told.
        Collision forA = side(*ca, *cb, info.velA, info.velB, info.point, false);
        Collision forB = side(*cb, *ca, info.velB, info.velA, info.point, true);
        for (GameObject* g : Receivers(*ca))
            SendTo(g, [&](Component& c) { if (rb) c.OnCollisionEnter(forA); });
        if (!ra || !rb) continue;
        for (GameObject* g : Receivers(*cb))
            SendTo(g, [&](Component& c) { if (ra) c.OnCollisionEnter(forB); });
    }
}

}  // namespace eng
