// The loudest moment of a drive stays inside the mix: the engine at full revs with the nitro on,
// while the car lands, crashes, scrapes and squeals, picks up a coin at the top of a run, crosses
// a checkpoint and splashes — all started in the same instant, at their loudest, mixed as the
// device would mix them. No sample may reach the mixer's limit (where it would clip).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioMixer.h"
#include "game/audio/sound.h"
#include "game/props/SoundCue.h"
#include "game/stunt/CoinChime.h"
#include "game/vehicle/DrivingSounds.h"
#include "vehiclekit/CarAudio.h"

using namespace game;

namespace {
struct Voice {
    const char* clip;
    float volume;
    float pitch;
    bool loop;
};

// The peak of the stereo mix of `voices` over `seconds`, with the listener and buses at full.
float MixPeak(const std::vector<Voice>& voices, float seconds) {
    auto& mixer = eng::AudioMixer::Instance();
    mixer.StopAll();
    mixer.SetListenerVolume(1);
    mixer.SetBusVolume(eng::kEffectsBus, 1);
    for (const Voice& v : voices) {
        const eng::AudioClip* clip = eng::AudioLibrary::Get(v.clip);
        EXPECT_NE(clip, nullptr) << v.clip;
        eng::VoiceParams p;
        p.volume = v.volume;
        p.pitch = v.pitch;
        p.loop = v.loop;
        mixer.Start(clip, p);
    }
    constexpr int kRate = 44100, kBlock = 512;
    std::vector<float> out(kBlock * 2);
    float peak = 0;
    for (int done = 0; done < int(seconds * kRate); done += kBlock) {
        mixer.Mix(out.data(), kBlock, kRate);
        for (float s : out) peak = std::max(peak, std::fabs(s));
    }
    mixer.StopAll();
    return peak;
}
}  // namespace

TEST(DrivingSoundsHeadroom, TheLoudestMomentsOfADriveDoNotClip) {
    const float car = vk::CarAudio().volume;
    const std::vector<Voice> engine = {
        {"engine", car, 1.75f, true},  // full revs under full throttle
        {"idle", 0.2f * car, 1.75f, true},
        {"nitro", car * vk::CarAudio::kNitroLevel, 1, true},
        {"coin", CoinChime::kVolume, 4, false},  // the top of a run of coins
        {"checkpoint", sound::kCheckPointVolume, 1, false},
    };
    struct Case {
        const char* what;
        std::vector<Voice> on;
    } cases[] = {
        {"a hard landing into a wall in a slide",
         {{"land", DrivingSounds::kLandVolume, 1, false},
          {"crash", DrivingSounds::kCrashVolume, 1, false},
          {"scrape", DrivingSounds::kScrapeVolume, 1.15f, true},
          {"squeal", DrivingSounds::kSquealVolume, 1.15f, true}}},
        // In the water the car is lost: its impacts and loops are over, the splash is on.
        {"a fall into the sea",
         {{"splash", SoundCue::kSplashVolume, 1, false}, {"bubbles", SoundCue::kSplashVolume, 1, false}}},
    };
    for (auto& c : cases) {
        std::vector<Voice> all = engine;
        all.insert(all.end(), c.on.begin(), c.on.end());
        const float peak = MixPeak(all, 1.5f);
        EXPECT_LT(peak, 0.999f) << c.what << " clips";
    }
}

TEST(DrivingSoundsHeadroom, TheCheckCatchesAMixThatClips) {
    // Four full-scale crashes at once must reach the limit, or the check above proves nothing.
    EXPECT_GE(MixPeak({{"crash", 1, 1, false}, {"crash", 1, 1, false}, {"crash", 1, 1, false}, {"crash", 1, 1, false}}, 0.5f),
              0.999f);
}
