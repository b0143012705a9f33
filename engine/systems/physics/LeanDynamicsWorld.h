#pragma once
// LeanDynamicsWorld: Bullet's discrete dynamics world without the per-step walks over every
// collision object that a level full of static colliders makes costly. Static colliders sleep
// and are moved (with their bounds) by the physics world itself when their transform changes,
// so only the rigid bodies need their bounds refreshed and their kinematic state saved each step.
#include <btBulletDynamicsCommon.h>

namespace eng {

class LeanDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Every rigid body, kinematic ones made with no mass included (Bullet files those as static).
    void addRigidBody(btRigidBody* body) override {
        btDiscreteDynamicsWorld::addRigidBody(body);
        if (body->getCollisionShape()) bodies_.push_back(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        if (body->getCollisionShape()) bodies_.push_back(body);
    }
    void removeRigidBody(btRigidBody* body) override {
        bodies_.remove(body);
        btDiscreteDynamicsWorld::removeRigidBody(body);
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
    btAlignedObjectArray<btRigidBody*> bodies_;
};

}  // namespace eng
