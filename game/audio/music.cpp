/*
 * Chooses the track on the active-scene event but sets the volume by polling. OnSceneChanged
 * stores the scene name, and UpdateVolume reads it on each frame and physics step, so settings and
 * panels need not notify the player.
 */
#include "game/audio/music.h"

#include "engine/scene/Published.h"
#include "engine/systems/audio/AudioClipCodec.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/audio/PlayPanel.h"
#include "game/state/SaveKeys.h"

namespace game {

bool music::UsesGamePlayTrack(const std::string& scene) {
    return scene == "GamePlay" || scene == "Demo" || scene == "GamePlay_Multiplayer" || scene == "GamePlay_FreeDrive";
}

void music::OnCreate() {
    // A later copy never subscribes; its connection_ stays 0 and OnDestroy skips the disconnect.
    if (!eng::KeepFirstCopy(Instance, this)) return;
    connection_ = eng::Engine::Current().Scenes().activeSceneChanged.Connect(
        [this](const std::string&, eng::Scene& scene) { OnSceneChanged(scene); });
}

void music::OnDestroy() {
    // The engine may already be gone at shutdown, so HasCurrent is asked before Current.
    if (connection_ && eng::Engine::HasCurrent())
        eng::Engine::Current().Scenes().activeSceneChanged.Disconnect(connection_);
    connection_ = 0;
    eng::Unpublish(Instance, this);
}

void music::OnSceneChanged(eng::Scene& scene) {
    CurrentScene = scene.Name();
    if (!Audio) return;
    Audio->clip = UsesGamePlayTrack(CurrentScene) ? GamePlay_music : MainMenu_music;
    if (Audio->IsActiveAndEnabled()) Audio->Play();
}

void music::UpdateVolume() {
    if (!Audio) return;
    // Muting sets the volume to 0 without stopping the source, so the track need not be restarted
    // when music is turned back on.
    if (eng::Prefs::GetInt(SaveKeys::Music) == 0) {
        if (Audio->IsActiveAndEnabled()) Audio->volume = 0;
        return;
    }
    if (!Audio->IsActiveAndEnabled()) return;
    // "Demo" is left out: it plays the gameplay track but stays at 0.15.
    const bool level = CurrentScene == "GamePlay" || CurrentScene == "GamePlay_Multiplayer" ||
                       CurrentScene == "GamePlay_FreeDrive";
    if (level) {
        const PlayPanel* level = PlayPanel::current.Get();
        // With no level published this is false, so a gameplay scene gets 0.01.
        const bool inPlay = level && level->PlayPanelShown();
        Audio->volume = inPlay ? kVolume : kBehindPanel;
    } else {
        Audio->volume = kVolume;
    }
}

void music::Describe(eng::ClassInfo<music>& c) {
    c.Field("MainMenu_music", &music::MainMenu_music)
        .Field("GamePlay_music", &music::GamePlay_music)
        .Field("Audio", &music::Audio)
        .Field("CurrentScene", &music::CurrentScene);
}

}  // namespace game
