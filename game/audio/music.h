#pragma once
// music: the music player that lives for the whole run. On every scene change it puts the
// gameplay track on in the gameplay scenes (and "Demo") and the menu track everywhere else, and
// restarts it from the beginning; its volume follows the store's "Music" and, in a level, whether
// the level's play panel is up (quiet behind the pause, completion and failure panels). The first
// copy becomes the published instance and survives scene loads; a later copy destroys itself.
#include <string>

#include "engine/systems/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Scene;
}

namespace game {

class music : public eng::Component {
public:
    static constexpr float kVolume = 0.15f;        // menus, and a level in play
    static constexpr float kBehindPanel = 0.01f;   // a level behind one of its panels

    static inline eng::Ref<music> Instance;

    const eng::AudioClip* MainMenu_music = nullptr;
    const eng::AudioClip* GamePlay_music = nullptr;
    eng::Ref<eng::AudioSource> Audio;
    std::string CurrentScene;

    // The track a scene plays: the gameplay track for "GamePlay", "Demo", "GamePlay_Multiplayer"
    // and "GamePlay_FreeDrive".
    static bool UsesGamePlayTrack(const std::string& scene);
    // The volume rule, for the scene and the state it is in now.
    void UpdateVolume();

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { UpdateVolume(); }
    // Also every frame: a paused level runs no physics steps, and its music must still drop.
    void OnUpdate() override { UpdateVolume(); }

    static void Describe(eng::ClassInfo<music>& c);

private:
    void OnSceneChanged(eng::Scene& scene);
    int connection_ = 0;
};

}  // namespace game
