// The mixer's buses: a voice sounds at its volume x the listener's x its bus's level.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/systems/audio/AudioMixer.h"

using namespace eng;

namespace {
// The loudest sample of one mixed block of a steady clip on `bus`.
float Peak(int bus) {
    static AudioClip tone{"tone", 1000, std::vector<float>(1000, 0.5f)};
    auto& m = AudioMixer::Instance();
    m.StopAll();
    VoiceParams p;
    p.bus = bus;
    p.loop = true;
    m.Start(&tone, p);
    std::vector<float> out(2 * 64);
    m.Mix(out.data(), 64, 1000);
    m.StopAll();
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
}
}  // namespace

TEST(AudioBus, EachBusLevelScalesOnlyItsOwnVoices) {
    auto& m = AudioMixer::Instance();
    const float full = Peak(kEffectsBus);
    ASSERT_GT(full, 0.1f);
    struct Case {
        float effects, music;
    } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0.5f, 0.25f}};
    for (const Case& c : cases) {
        m.SetBusVolume(kEffectsBus, c.effects);
        m.SetBusVolume(kMusicBus, c.music);
        EXPECT_NEAR(Peak(kEffectsBus), full * c.effects, 1e-4f) << c.effects << " " << c.music;
        EXPECT_NEAR(Peak(kMusicBus), full * c.music, 1e-4f) << c.effects << " " << c.music;
    }
    m.SetBusVolume(kEffectsBus, 3);
    EXPECT_FLOAT_EQ(m.BusVolume(kEffectsBus), 1) << "levels stay within 0..1";
    m.SetBusVolume(7, 0.2f);
    EXPECT_FLOAT_EQ(m.BusVolume(7), 0) << "an unknown bus is ignored";
    m.SetBusVolume(kEffectsBus, 1);
    m.SetBusVolume(kMusicBus, 1);
}
