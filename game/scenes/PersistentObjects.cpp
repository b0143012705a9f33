#include "game/scenes/PersistentObjects.h"

#include "engine/scene/Scene.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/ads/adsManager.h"
#include "game/camera/FPSDisplay.h"
#include "game/camera/FPSParent.h"
#include "engine/systems/audio/AudioMixer.h"
#include "game/menu/DesktopSettings.h"
#include "game/audio/music.h"
#include "game/audio/sound.h"
#include "game/state/Data_Utility.h"

namespace game {

namespace {

// The interface-sound player: one source, no clip of its own; every sound is a one-shot on it.
void AddSound(eng::Scene& scene) {
    eng::GameObject* obj = scene.CreateObject("sound");
    auto* src = obj->AddComponent<eng::AudioSource>();
    src->playOnAwake = false;
    auto* s = obj->AddComponent<sound>();
    s->Audio = src;
    s->Next = eng::AudioLibrary::Get("ui_next");
    s->Back = eng::AudioLibrary::Get("ui_back");
    s->Switch = eng::AudioLibrary::Get("ui_switch");
    s->CheckPoint = eng::AudioLibrary::Get("checkpoint");
    s->carSwitchingInGarrage = eng::AudioLibrary::Get("car_switch");
}

// The music player: a looping source that the player starts at every scene change.
void AddMusic(eng::Scene& scene) {
    eng::GameObject* obj = scene.CreateObject("music");
    auto* src = obj->AddComponent<eng::AudioSource>();
    src->playOnAwake = false;
    src->loop = true;
    src->volume = music::kVolume;
    src->bus = eng::kMusicBus;
    auto* m = obj->AddComponent<music>();
    m->Audio = src;
    m->MainMenu_music = eng::AudioLibrary::Get("music_menu");
    m->GamePlay_music = eng::AudioLibrary::Get("music_game");
}

// The frame-rate display: a canvas over everything with one line at the top centre (below a top
// banner, clear of the level's plates at the corners), hidden until F3.
void AddFPSParent(eng::Scene& scene) {
    eng::GameObject* canvas = eng::UiFactory::Canvas(scene, "FPSParent", 100);
    auto* parent = canvas->AddComponent<FPSParent>();
    eng::GameObject* label = eng::UiFactory::Label(canvas->transform(), "FPSDisplay", "-- FPS", 22, {0.5f, 1}, {0, -2},
                                                   {260, 26}, {0.6f, 1, 0.6f, 1}, eng::TextAnchor::MiddleCenter);
    auto* text = label->GetComponent<eng::Text>();
    text->outline = true;
    label->AddComponent<FPSDisplay>()->label = text;
    label->SetActive(false);
    parent->display = label;
    parent->displayRect = label->GetComponent<eng::RectTransform>();
}

}  // namespace

void AddPersistentObjects(eng::Scene& scene) {
    if (!adsManager::Instance) {
        auto* ads = scene.CreateObject("adsManager")->AddComponent<adsManager>();
        ads->IsShowTestAds = true;  // this build has only the ad service's test units
        ads->ShowDebugLogs = true;
    }
    if (!Data_Utility::Instance) scene.CreateObject("Data_Utility")->AddComponent<Data_Utility>();
    if (!sound::Instance) AddSound(scene);
    if (!music::Instance) AddMusic(scene);
    if (!DesktopSettings::Instance) scene.CreateObject("DesktopSettings")->AddComponent<DesktopSettings>();
    if (!FPSParent::_Instance) AddFPSParent(scene);
}

eng::SceneBuilder WithPersistentObjects(eng::SceneBuilder build) {
    return [build = std::move(build)](eng::Scene& scene) {
        AddPersistentObjects(scene);
        if (build) build(scene);
    };
}

}  // namespace game
