// The interface-sound and music players: which sounds play under which "Sound" value, with what
// volume and pan; which track each scene gets and how loud; one copy of each for the whole run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/audio/music.h"
#include "game/audio/sound.h"
#include "game/scenes/PersistentObjects.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"

using namespace game;

using eng::AudioBackend;
using eng::Prefs;

namespace {

// An engine whose scenes are named like the game's; every scene adds the persistent objects,
// and "GamePlay" also a level controller with a play panel.
struct Players {
    eng::Engine engine;
    // The null backend is enough here, because the tests read the play counts and the state of the
    // sources instead of listening to output.
    eng::AudioModule audio{eng::AudioBackendKind::Null};

    // The store and the play counts are reset before the splash loads, because that load already
    // creates both players. A fresh store in memory also means that no setting exists until a test
    // writes it.
    Players() {
        Prefs::OpenInMemory();
        AudioBackend::ResetCounts();
        auto plain = [](eng::Scene& s) { game::AddPersistentObjects(s); };
        // Only "GamePlay" gets a GameManager, so in the other scenes GameManager::Instance is
        // empty and the music player has no panel to look at.
        auto level = [](eng::Scene& s) {
            game::AddPersistentObjects(s);
            auto* gm = s.CreateObject("GameManager")->AddComponent<GameManager>();
            gm->GamePlay_Panel = s.CreateObject("GamePlay_Panel");
        };
        engine.Scenes().SetBuildList({{"splash", plain},
                                      {"MainMenu", plain},
                                      {"GamePlay", level},
                                      {"GamePlay_Multiplayer", plain},
                                      {"GamePlay_FreeDrive", plain},
                                      {"Demo", plain},
                                      {"garage", plain}});
        engine.Scenes().LoadNow("splash");
    }
    // The frame after the load lets the new scene's objects start and extra copies of the players
    // go away before a test looks at them.
    void Load(const std::string& name) {
        engine.Scenes().LoadNow(name);
        engine.Frame(1 / 60.f);
    }
    // Both accessors look the player up anew on each call and need it to exist, so they are valid
    // only after the splash has loaded.
    eng::AudioSource& SoundSource() { return *sound::Instance->Audio; }
    eng::AudioSource& MusicSource() { return *music::Instance->Audio; }
};

}  // namespace

// The value must be exactly 1: 5 is as silent as 0 or a missing key. The music setting is looser
// and takes any non-zero value as on.
TEST(InterfaceSound, PlaysOnlyWhenSoundIsOne) {
    struct Case {
        const char* what;
        bool set;
        int value;
        int plays;
    } cases[] = {
        {"on", true, 1, 1},
        {"off", true, 0, 0},
        {"missing key", false, 0, 0},
        {"a foreign value", true, 5, 0},
    };
    for (const Case& c : cases) {
        Players w;
        // The "missing key" row skips this write, so it tests what the player does when the
        // setting was never stored.
        if (c.set) Prefs::SetInt(SaveKeys::Sound, c.value);
        sound::PlayNext();
        EXPECT_EQ(AudioBackend::PlayCount("ui_next"), c.plays) << c.what;
    }
}

TEST(InterfaceSound, EachSoundHasItsClipVolumeAndPan) {
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* clip;
        float volume;
        bool centres;  // resets the pan to the centre
    } cases[] = {
        {"next", [] { sound::PlayNext(); }, "ui_next", 0.5f, true},
        {"back", [] { sound::PlayBack(); }, "ui_back", 0.5f, true},
        {"switch", [] { sound::PlaySwitch("right"); }, "ui_switch", 1.0f, false},
        {"checkpoint", [] { sound::PlayCheckPoint(); }, "checkpoint", 0.4f, false},
        {"car switching", [] { sound::PlayCarSwitching(); }, "car_switch", 0.2f, true},
    };
    for (const Case& c : cases) {
        Players w;
        Prefs::SetInt(SaveKeys::Sound, 1);
        // Starts off centre so that a helper which resets the pan (-0.7 becomes 0) can be told
        // from one that leaves it alone. PlaySwitch("right") is among those that leave it.
        w.SoundSource().pan = -0.7f;
        c.play();
        EXPECT_EQ(AudioBackend::PlayCount(c.clip), 1) << c.what;
        EXPECT_FLOAT_EQ(w.SoundSource().volume, c.volume) << c.what;
        EXPECT_FLOAT_EQ(w.SoundSource().pan, c.centres ? 0.0f : -0.7f) << c.what;
    }
}

TEST(InterfaceSound, WithoutAPlayerTheHelpersDoNothing) {
    // A bare engine loads no splash, so neither player is created.
    eng::Engine engine;
    Prefs::OpenInMemory();
    // Sound is switched on, so the missing player is the only thing left that can keep the helpers
    // silent.
    Prefs::SetInt(SaveKeys::Sound, 1);
    EXPECT_FALSE(sound::Instance);
    sound::PlayNext();
    sound::PlayCheckPoint();
    EXPECT_EQ(AudioBackend::PlayCount("ui_next") + AudioBackend::PlayCount("checkpoint"), 0);
}

// One world goes through all the scenes in turn. GamePlay, GamePlay_Multiplayer,
// GamePlay_FreeDrive and Demo follow each other with the same track, which shows that it starts
// again even when the clip does not change.
TEST(Music, EachSceneGetsItsTrackRestartedFromTheStart) {
    struct Case {
        const char* scene;
        const char* track;
    } cases[] = {
        {"MainMenu", "music_menu"}, {"GamePlay", "music_game"}, {"GamePlay_Multiplayer", "music_game"},
        {"GamePlay_FreeDrive", "music_game"}, {"Demo", "music_game"}, {"garage", "music_menu"},
    };
    Players w;
    for (const Case& c : cases) {
        // The count keeps growing across scenes that share a track, so each load is measured
        // against the value just before it.
        const int before = AudioBackend::PlayCount(c.track);
        w.Load(c.scene);
        EXPECT_EQ(music::Instance->CurrentScene, c.scene);
        ASSERT_NE(w.MusicSource().clip, nullptr);
        EXPECT_EQ(w.MusicSource().clip->name, c.track) << c.scene;
        EXPECT_EQ(AudioBackend::PlayCount(c.track), before + 1) << c.scene << ": started again";
        EXPECT_TRUE(w.MusicSource().IsPlaying()) << c.scene;
    }
}

// There are three levels: 0.15 in menus and in play, 0.01 when the play panel is hidden, and 0
// when music is off, which wins over the panel. Free drive has no controller and so gets the quiet
// 0.01, whatever the row says about the panel.
TEST(Music, VolumeFollowsTheSettingAndTheLevelsPanels) {
    struct Case {
        const char* what;
        const char* scene;
        int musicPref;
        bool playPanelShown;
        float volume;
    } cases[] = {
        {"menu, music on", "MainMenu", 1, true, 0.15f},
        {"menu, a foreign non-zero value counts as on", "MainMenu", 7, true, 0.15f},
        {"menu, music off", "MainMenu", 0, true, 0.0f},
        {"level in play", "GamePlay", 1, true, 0.15f},
        {"level behind a panel", "GamePlay", 1, false, 0.01f},
        {"level, music off", "GamePlay", 0, true, 0.0f},
        {"free drive without a level controller", "GamePlay_FreeDrive", 1, true, 0.01f},
    };
    for (const Case& c : cases) {
        Players w;
        Prefs::SetInt(SaveKeys::Music, c.musicPref);
        w.Load(c.scene);
        // The controller exists only in "GamePlay"; for the other scenes the row's panel value has
        // no effect.
        if (GameManager::Instance) GameManager::Instance->GamePlay_Panel->SetActive(c.playPanelShown);
        w.engine.RunFor(0.05);
        EXPECT_FLOAT_EQ(w.MusicSource().volume, c.volume) << c.what;
        // Music that is off is only turned down to 0, not stopped.
        EXPECT_TRUE(w.MusicSource().IsPlaying()) << c.what << ": the track keeps running";
    }
}

// Each change has just 0.03 seconds to take effect, so the volume must jump between 0.15 and 0
// without a slow fade.
TEST(Music, OffAndOnAgainComesBackAtOnce) {
    Players w;
    Prefs::SetInt(SaveKeys::Music, 1);
    w.Load("MainMenu");
    Prefs::SetInt(SaveKeys::Music, 0);
    w.engine.RunFor(0.03);
    EXPECT_FLOAT_EQ(w.MusicSource().volume, 0.0f);
    Prefs::SetInt(SaveKeys::Music, 1);
    w.engine.RunFor(0.03);
    EXPECT_FLOAT_EQ(w.MusicSource().volume, 0.15f);
}

TEST(PersistentPlayers, OneOfEachSurvivesEveryLoadAndASecondCopyDestroysItself) {
    Players w;
    // The addresses are kept because a replaced player would still leave Instance set; only
    // comparing the pointers shows that the first one survived.
    sound* s = sound::Instance.Get();
    music* m = music::Instance.Get();
    ASSERT_TRUE(s && m);
    for (const char* scene : {"MainMenu", "GamePlay", "MainMenu"}) {
        w.Load(scene);
        EXPECT_EQ(sound::Instance.Get(), s) << scene;
        EXPECT_EQ(music::Instance.Get(), m) << scene;
    }
    // A copy placed by hand in a scene goes away and leaves the first one published.
    eng::Scene& scene = *w.engine.Scenes().Active();
    eng::GameObject* extra = scene.CreateObject("music (copy)");
    // The scene's persistent objects are not involved here: the component alone must notice that a
    // player is already published and remove its whole object within a frame.
    extra->AddComponent<music>();
    w.engine.Frame(1 / 60.f);
    EXPECT_EQ(music::Instance.Get(), m);
    EXPECT_EQ(scene.Find("music (copy)"), nullptr);
    const int plays = AudioBackend::PlayCount("music_menu");
    w.Load("MainMenu");
    // Two living players would each start the track and raise the count by 2.
    EXPECT_EQ(AudioBackend::PlayCount("music_menu"), plays + 1) << "exactly one player plays";
}
