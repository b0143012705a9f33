#pragma once
// A headless "garage" scene (the customizing garage) on a fresh in-memory store, with every value
// that outlives a scene back at its program-start default on entry and exit. Helpers press
// buttons by name and read what is shown, as a player sees the garage.
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "game/garage/GarageExit.h"
#include "game/garage/carSelection.h"
#include "game/vehicle/CarLooks.h"
#include "tests/scenarios/MainMenuFixture.h"

struct GarageRunValues {
    MenuRunValues menuValues;
    // Tests that count sounds start from none.
    GarageRunValues() { eng::AudioBackend::ResetCounts(); }
    ~GarageRunValues() { eng::AudioBackend::ResetCounts(); }
    static void Reset() {
        MenuRunValues::Reset();
        eng::AudioBackend::ResetCounts();
    }
};

struct Garage : MenuSceneWorld<GarageRunValues> {
    game::carSelection* cs = nullptr;

    // `before` runs on the fresh store just before the scene loads. With `withAds` the local ad
    // service fills every request on a device with room for all ads.
    explicit Garage(std::function<void()> before = {}, bool withAds = false) : MenuSceneWorld(withAds) {
        // As the main menu leaves the store on a first run: car 0 owned, sound on.
        eng::Prefs::SetString(game::SaveKeys::Vehicle(0), game::SaveKeys::Purchased);
        eng::Prefs::SetInt(game::SaveKeys::Sound, 1);
        if (before) before();
        Load();
    }
    // (Re)loads the scene, as arriving from the menu does.
    void Load() {
        engine.Scenes().LoadNow("garage");
        engine.Frame(1 / 60.f);
        cs = game::carSelection::instance.Get();
        EXPECT_NE(cs, nullptr);
    }
    const game::cars& Car(int i) { return cs->_PlayerCars[size_t(i)]; }
    eng::Color Body(int i) { return Car(i).meshRenderer->GetMaterial(0)->color; }
    // The index of the one shown object of a list, -1 for none, -2 for more than one.
    static int OnlyShown(const std::vector<eng::Ref<eng::GameObject>>& list) {
        int shown = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->ActiveSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
    int ShownCar() {
        int shown = -1;
        for (size_t i = 0; i < cs->_PlayerCars.size(); ++i)
            if (Car(int(i)).car->ActiveSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
};
