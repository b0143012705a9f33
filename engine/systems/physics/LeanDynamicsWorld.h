#pragma once
// LeanDynamicsWorld: Bullet's discrete dynamics world without the per-step walks over every
// collision object that a level full of static colliders makes costly. Static colliders sleep
// and are moved (with their bounds) by the physics world itself when their transform changes,
// so only the rigid bodies need their bounds refreshed and their kinematic state saved each step.
#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace eng {

class LeanDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Every rigid body, kinematic ones made with no mass included (Bullet files those as static).
    void addRigidBody(btRigidBody* body) override {
        btDiscreteDynamicsWorld::addRigidBody(body);
        Listed(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        Listed(body);
    }
    // As Bullet's own removal (the last body of each list takes the removed one's place, so the
    // bodies that stay keep the order Bullet would give them), but found by index instead of a
    // search of the list: taking down a level with many bodies stays linear.
    void removeRigidBody(btRigidBody* body) override {
        Unlist(bodies_, bodyAt_, body);
        Unlist(m_nonStaticRigidBodies, nonStaticAt_, body);
        btCollisionWorld::removeCollisionObject(body);
    }

    void updateAabbs() override {
        for (int i = 0; i < bodies_.size(); ++i)
            if (bodies_[i]->isActive()) updateSingleAabb(bodies_[i]);
    }

protected:
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < bodies_.size(); ++i) {
            btRigidBody* body = bodies_[i];
            if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
                body->saveKinematicState(timeStep);
        }
    }

private:
    using Index = std::unordered_map<const btRigidBody*, int>;

    // Notes where Bullet's add put the body: it lists a body with a shape, and as non-static
    // unless it is a static object.
    void Listed(btRigidBody* body) {
        if (!body->getCollisionShape()) return;
        bodyAt_[body] = bodies_.size();
        bodies_.push_back(body);
        int last = m_nonStaticRigidBodies.size() - 1;
        if (last >= 0 && m_nonStaticRigidBodies[last] == body) nonStaticAt_[body] = last;
    }
    static void Unlist(btAlignedObjectArray<btRigidBody*>& list, Index& at, btRigidBody* body) {
        auto it = at.find(body);
        if (it == at.end()) {
            list.remove(body);  // never listed here (Bullet's own search finds nothing either)
            return;
        }
        int i = it->second, last = list.size() - 1;
        at.erase(it);
        if (i != last) {
            list.swap(i, last);
            at[list[i]] = i;
        }
        list.pop_back();
    }

    btAlignedObjectArray<btRigidBody*> bodies_;
    Index bodyAt_;
    Index nonStaticAt_;
};

}  // namespace eng
