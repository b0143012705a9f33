#pragma once
// What the main-menu and garage fixtures share: an engine with input, silent audio and, when
// asked, the local ad service, on a fresh in-memory store at 1280x720 with the game's scenes
// installed; and the helpers that press and read objects by name, as a player sees a menu.
// `RunValues` comes first, so the values it resets outlive the engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/Text.h"
#include "game/scenes/BuildList.h"

template <class RunValues>
struct MenuSceneWorld {
    RunValues values;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    std::unique_ptr<eng::AdService> ads;

    // With `withAds` the local ad service fills every request on a device with room for all ads.
    explicit MenuSceneWorld(bool withAds) {
        eng::Prefs::OpenInMemory();
        eng::Screen::SetSize(1280, 720);
        if (withAds) {
            eng::Platform::SetDeviceMemoryMb(4096);
            eng::Platform::SetOnline(true);
            ads = std::make_unique<eng::AdService>(engine);
            ads->SetViewer(eng::AdService::Viewer::Patient);
        }
        game::InstallBuildList(engine.Scenes());
    }

    void Run(double seconds) {
        if (ads) ads->RunFor(seconds);
        else engine.RunFor(seconds);
    }
    eng::GameObject* Find(const std::string& name) { return engine.Scenes().Active()->Find(name); }
    bool Shown(const std::string& name) {
        eng::GameObject* o = Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Presses a shown button by name, as a tap would; false when there is none to press.
    bool Click(const std::string& name) {
        eng::GameObject* o = Find(name);
        if (!o || !o->ActiveInHierarchy()) return false;
        const bool ok = eng::EventSystem::ClickObject(*o);
        engine.Frame(1 / 60.f);
        return ok;
    }
    std::string TextOf(const std::string& name) {
        eng::GameObject* o = Find(name);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
};
