// Synthesised clips, sources on the null backend (what played, for how long) and the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// Checks sound at three levels: the clip library's samples, sources that report to a null backend
// which counts starts, and the mixer's actual output. The fixture holds an engine and an audio
// module, and its helper builds a configured source on a new object. Play counts and the
// listener's volume are shared by the whole process, so they are reset before each fixture test.
// Mixer tests feed constant-level clips, which makes each expected output a simple product.
struct AudioTest : ::testing::Test {
    Engine engine;
    AudioModule audio{AudioBackendKind::Null};
    void SetUp() override {
        AudioBackend::ResetCounts();
        AudioListener::SetVolume(1);
    }
    AudioSource* Source(const char* clipName, bool playOnAwake = false, bool loop = false) {
        Scene& s = *engine.Scenes().Active();
        GameObject* o = s.CreateObject("speaker");
        s.BeginBuild();  // fields are wired before the source is created
        auto* src = o->AddComponent<AudioSource>();
        src->clip = AudioLibrary::Get(clipName);
        src->playOnAwake = playOnAwake;
        src->loop = loop;
        // A playOnAwake source has started by the time this returns, with its clip already set;
        // the first check in NullBackendRecordsEveryStart relies on that.
        s.EndBuild();
        return src;
    }
};
}  // namespace

TEST(AudioClips, EveryClipIsSynthesisedAudibleAndInRange) {
    for (const auto& name : AudioLibrary::Names()) {
        SCOPED_TRACE(name);
        const AudioClip* c = AudioLibrary::Get(name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name, name);
        EXPECT_GT(c->Length(), 0.02f);
        double energy = 0;
        for (float x : c->samples) {
            ASSERT_LE(std::fabs(x), 1.0f);
            // Sums squares, so the check below wants a mean square above 1e-4, which is an RMS
            // level above 0.01.
            energy += double(x) * x;
        }
        EXPECT_GT(energy / double(c->samples.size()), 1e-4) << "not silent";
        // Compares pointers: a second request must return the same clip object, not an equal copy.
        EXPECT_EQ(AudioLibrary::Get(name), c) << "made once";
    }
    EXPECT_EQ(AudioLibrary::Get("kazoo"), nullptr);
}

TEST_F(AudioTest, NullBackendRecordsEveryStart) {
    Source("click", /*playOnAwake=*/true);
    EXPECT_EQ(AudioBackend::PlayCount("click"), 1) << "play on create";
    AudioSource* beeper = Source("engine");
    EXPECT_EQ(AudioBackend::PlayCount("engine"), 0);
    beeper->PlayOneShot(AudioLibrary::Get("countdown"));
    beeper->PlayOneShot(AudioLibrary::Get("countdown"));
    beeper->Play();
    EXPECT_EQ(AudioBackend::PlayCount("countdown"), 2);
    EXPECT_EQ(AudioBackend::PlayCount("engine"), 1);

    beeper->SetEnabled(false);
    beeper->Play();
    beeper->PlayOneShot(AudioLibrary::Get("countdown"));
    EXPECT_EQ(AudioBackend::PlayCount("countdown"), 2) << "a disabled source plays nothing";
    // One click, two countdowns and one engine; the two calls on the disabled source add nothing.
    EXPECT_EQ(AudioBackend::TotalPlays(), 4);
}

TEST_F(AudioTest, SoundsLastAsLongAsTheirClip) {
    AudioSource* once = Source("countdown");  // 0.3 s
    AudioSource* looped = Source("engine", false, /*loop=*/true);
    once->Play();
    looped->Play();
    engine.RunFor(0.2);
    EXPECT_TRUE(once->IsPlaying());
    // Now 0.4 s in, beyond the 0.3 s clip, while the first check at 0.2 s was still inside it.
    engine.RunFor(0.2);
    EXPECT_FALSE(once->IsPlaying());
    engine.RunFor(3.0);
    EXPECT_TRUE(looped->IsPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());

    looped->Play();
    looped->gameObject().SetActive(false);
    EXPECT_FALSE(looped->IsPlaying()) << "hiding the object stops its sound";
    looped->gameObject().SetActive(true);
    EXPECT_FALSE(looped->IsPlaying()) << "no play on awake: stays silent";
}

// With the time scale at 0, 0.5 s of frames must still carry the 0.3 s clip to its end, so sound
// runs on unscaled time.
TEST_F(AudioTest, PauseOfScaledTimeDoesNotFreezeSound) {
    AudioSource* once = Source("countdown");
    once->Play();
    Time::SetTimeScale(0);
    engine.RunFor(0.5);
    EXPECT_FALSE(once->IsPlaying());
    Time::SetTimeScale(1);
}

TEST(AudioMixing, VolumePanAndListenerShapeTheOutput) {
    AudioClip c;
    c.name = "dc";
    c.sampleRate = 100;
    c.samples.assign(100, 0.5f);
    struct Case {
        const char* name;
        VoiceParams p;
        float listener;
        float left, right;
    };
    // The params begin with volume and pan, and end with loop and mute. Pan only lowers the
    // opposite side: at 0.5 the left is 0.5 x (1 - 0.5) = 0.25 while the right stays at 0.5.
    std::vector<Case> cases = {
        {"centre", {1, 0, 1, false, false}, 1, 0.5f, 0.5f},
        {"hard left", {1, -1, 1, false, false}, 1, 0.5f, 0.0f},
        {"half right", {1, 0.5f, 1, false, false}, 1, 0.25f, 0.5f},
        {"half volume", {0.5f, 0, 1, false, false}, 1, 0.25f, 0.25f},
        {"muted", {1, 0, 1, false, true}, 1, 0, 0},
        {"listener off", {1, 0, 1, false, false}, 0, 0, 0},
    };
    auto& m = AudioMixer::Instance();
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        m.StopAll();
        m.SetListenerVolume(k.listener);
        int v = m.Start(&c, k.p);
        std::vector<float> out(2 * 10);
        m.Mix(out.data(), 10, 100);
        // Samples are interleaved left and right, so indexes 10 and 11 are the two sides of frame
        // 5.
        EXPECT_NEAR(out[10], k.left, 1e-5);
        EXPECT_NEAR(out[11], k.right, 1e-5);
        m.Stop(v);
    }
    m.SetListenerVolume(1);

    // A clip ends inside a mix and the voice is gone; a looping one wraps.
    int once = m.Start(&c, {1, 0, 1, false, false});
    int loop = m.Start(&c, {1, 0, 1, true, false});
    // 150 frames at 100 Hz outlast the 100-sample clip by half its length. At frame 140 two live
    // voices would add up to 1.0, one gives 0.5.
    std::vector<float> out(2 * 150);
    m.Mix(out.data(), 150, 100);
    EXPECT_NEAR(out[2 * 140], 0.5f, 1e-5) << "only the loop is left after the clip's end";
    EXPECT_FALSE(m.IsPlaying(once));
    EXPECT_TRUE(m.IsPlaying(loop));
    m.StopAll();
}

TEST_F(AudioTest, PlayingSoundsFollowTheSourcesCurrentVolumeAndPan) {
    AudioClip dc;
    dc.name = "dc";
    dc.sampleRate = 100;
    // Ten seconds of sound, so neither one-shot can run out during the test.
    dc.samples.assign(1000, 0.5f);
    AudioSource* src = Source("click");
    src->PlayOneShot(&dc);
    src->PlayOneShot(&dc, 0.5f);
    auto mixOne = [] {
        std::vector<float> out(2);
        AudioMixer::Instance().Mix(out.data(), 1, 100);
        return out;
    };
    auto out = mixOne();
    EXPECT_NEAR(out[0], 0.5f + 0.25f, 1e-5);
    src->volume = 0.2f;
    src->pan = -1;
    // The new volume and pan reach voices that are already playing during a frame, so one must run
    // before mixing again.
    engine.Frame(1 / 60.f);
    out = mixOne();
    // The source's volume multiplies each sound's own scale: 0.5 x 0.2 = 0.1, and 0.5 x 0.5 x 0.2
    // = 0.05.
    EXPECT_NEAR(out[0], 0.1f + 0.05f, 1e-5) << "both sounds at the source's new volume";
    EXPECT_NEAR(out[1], 0.0f, 1e-5) << "and its new pan";
    src->mute = true;
    engine.Frame(1 / 60.f);
    out = mixOne();
    EXPECT_NEAR(out[0], 0.0f, 1e-5);
    // Changing volume, pan or mute adjusts the running voices and starts no new ones.
    EXPECT_EQ(AudioBackend::PlayCount("dc"), 2);
}
