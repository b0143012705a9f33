#pragma once
// A bare scene with a LevelLayoutGenerator over hand-made chunk kinds: each variant is a template
// holding one exit trigger (a 4 m trigger box with a TriggerExit) at its pivot. A "car" is a
// gravity-free body whose collider carries a CarTag, moved through triggers by its velocity.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/freedrive/CarTag.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/freedrive/TriggerExit.h"

struct ChunkScene {
    using Direction = game::LevelChunkData::Direction;
    eng::Engine engine;
    int made = 0;

    ChunkScene() { eng::Random::Seed(7); }
    eng::Scene& S() { return *engine.Scenes().Active(); }

    // A kind with `variants` variant templates.
    game::LevelChunkDataPtr Kind(const std::string& name, Direction entry, Direction exit, eng::Vec2 size = {10, 10},
                           int variants = 1) {
        auto k = std::make_shared<game::LevelChunkData>();
        k->name = name;
        k->entryDirection = entry;
        k->exitDirection = exit;
        k->chunkSize = size;
        for (int i = 0; i < variants; ++i) {
            eng::GameObject* t = eng::SceneManager::Templates().CreateObject(name + "_" + std::to_string(made++));
            eng::GameObject* trig = eng::SceneManager::Templates().CreateObject("Exit", &t->transform());
            auto* box = trig->AddComponent<eng::BoxCollider>();
            box->size = {4, 4, 4};
            box->SetTrigger(true);
            trig->AddComponent<game::TriggerExit>();
            k->levelChunks.push_back(t);
        }
        return k;
    }
    game::LevelChunkDataPtr Straight(Direction entry) {
        return Kind(std::string("Straight") + game::LevelChunkData::Name(entry), entry, game::LevelChunkData::Opposite(entry));
    }

    // A generator over `kinds`, started (its first run lays `toSpawn` chunks).
    game::LevelLayoutGenerator* Generator(std::vector<game::LevelChunkDataPtr> kinds, game::LevelChunkDataPtr first, int toSpawn,
                                    eng::Vec3 origin = eng::Vec3(0)) {
        auto* g = S().CreateObject("LevelLayoutGenerator")->AddComponent<game::LevelLayoutGenerator>();
        g->spawnOrigin = origin;
        g->levelChunkData = std::move(kinds);
        g->firstChunk = std::move(first);
        g->chunksToSpawn = toSpawn;
        engine.Frame(1 / 60.f);
        return g;
    }

    // A car-tagged body at `from` moving at `velocity` (m/s), no gravity.
    eng::GameObject* Car(const eng::Vec3& from, const eng::Vec3& velocity, bool tagged = true) {
        eng::GameObject* car = S().CreateObject("Car");
        car->transform().SetPosition(from);
        auto* rb = car->AddComponent<eng::Rigidbody>();
        rb->SetUseGravity(false);
        eng::GameObject* shape = S().CreateObject("Body", &car->transform());
        shape->AddComponent<eng::BoxCollider>()->size = {1, 1, 1};
        if (tagged) shape->AddComponent<game::CarTag>();
        rb->SetVelocity(velocity);
        return car;
    }
};
