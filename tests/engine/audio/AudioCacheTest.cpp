// Long clips come back from the cache folder as they were synthesised; a damaged, doctored or
// foreign file is synthesised again and rewritten, never played.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/systems/audio/AudioCache.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/systems/audio/AudioSynth.h"
#include "tests/support/TempDir.h"

using namespace eng;

namespace {
// Clips are synthesised, written to the cache and read back, first intact and then after damage to
// the stored file. The cache folder is global to the process, so a scoped guard points it at a
// temporary directory and unsets it on leaving, even when an ASSERT returns early.
struct CacheFolder {
    // Destroyed after the destructor's body has run, so the cache has let go of the folder before
    // the directory object goes.
    testutil::TempDir dir;
    CacheFolder() { AudioCache::SetFolder(dir / "audio"); }
    ~CacheFolder() { AudioCache::SetFolder(""); }
};
}  // namespace

TEST(AudioCacheTest, AStoredClipLoadsBackSampleForSample) {
    CacheFolder folder;
    AudioClip music;
    ASSERT_TRUE(audiosynth::Make("music_menu", music));
    // A clip shorter than kMinSeconds stops the test here, before Store is tried.
    ASSERT_GE(music.Length(), AudioCache::kMinSeconds);
    ASSERT_TRUE(AudioCache::Store(music));
    AudioClip back;
    ASSERT_TRUE(AudioCache::Load("music_menu", back));
    EXPECT_EQ(back.name, "music_menu");
    EXPECT_EQ(back.sampleRate, music.sampleRate);
    EXPECT_EQ(back.samples, music.samples);
    EXPECT_FALSE(AudioCache::Load("music_game", back)) << "nothing stored under that name";
}

TEST(AudioCacheTest, DamagedOrForeignFilesAreNotLoaded) {
    CacheFolder folder;
    AudioClip music;
    ASSERT_TRUE(audiosynth::Make("music_menu", music));
    ASSERT_TRUE(AudioCache::Store(music));
    std::string path = AudioCache::Folder() + "/music_menu.clip";
    auto size = std::filesystem::file_size(path);
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(path, size / 2); }},
        {"another synthesiser's build", [&] {
             // Opening for both in and out keeps the content, so a single byte changes and the
             // length stays right.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(8);  // the build stamp
             f.put('\x5a');
         }},
        {"not a clip at all", [&] { std::ofstream(path, std::ios::trunc) << "hello"; }},
    };
    for (auto& c : cases) {
        // Storing again replaces what the previous case damaged, so each case starts from an
        // intact file.
        ASSERT_TRUE(AudioCache::Store(music));
        c.damage();
        AudioClip back;
        EXPECT_FALSE(AudioCache::Load("music_menu", back)) << c.what;
    }
}

TEST(AudioCacheTest, NoFolderNoCache) {
    AudioCache::SetFolder("");
    AudioClip music;
    // Synthesis works without a folder, so the two failures below come from the cache alone.
    ASSERT_TRUE(audiosynth::Make("music_menu", music));
    EXPECT_FALSE(AudioCache::Store(music));
    EXPECT_FALSE(AudioCache::Load("music_menu", music));
}

// A cache file is outside input: one doctored by hand (or by anyone who can write the data
// folder) must never reach the mixer, which runs on the audio thread. Each of these is refused,
// so the clip is synthesised and stored again.
TEST(AudioCacheTest, DoctoredHeadersAndSamplesAreRefused) {
    CacheFolder folder;
    AudioClip music;
    ASSERT_TRUE(audiosynth::Make("music_menu", music));
    ASSERT_TRUE(AudioCache::Store(music));
    const std::string path = AudioCache::Folder() + "/music_menu.clip";
    const std::vector<char> good = testutil::ReadBytes(path);
    constexpr size_t kRateAt = 16, kCountAt = 20, kSamplesAt = 24;  // magic, padding, stamp, rate, count
    auto withWord = [&](size_t at, uint32_t value) {
        std::vector<char> b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    auto withSample = [&](size_t index, float value) {
        std::vector<char> b = good;
        std::memcpy(b.data() + kSamplesAt + index * 4, &value, 4);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<char> bytes;
    } cases[] = {
        {"sample rate 0xFFFFFFFF", withWord(kRateAt, 0xFFFFFFFFu)},
        {"sample rate 0", withWord(kRateAt, 0)},
        {"sample rate 1 Hz", withWord(kRateAt, 1)},
        {"more samples counted than the file holds", withWord(kCountAt, uint32_t(music.samples.size() + 1))},
        {"fewer samples counted than the file holds", withWord(kCountAt, uint32_t(music.samples.size() - 1))},
        {"no samples", [&] {
             std::vector<char> b = withWord(kCountAt, 0);
             b.resize(kSamplesAt);
             return b;
         }()},
        {"a NaN sample", withSample(100, std::nanf(""))},
        {"an infinite sample", withSample(music.samples.size() - 1, INFINITY)},
        {"a sample far past full scale", withSample(0, 1e30f)},
    };
    for (const Case& c : cases) {
        testutil::WriteBytes(path, c.bytes);
        AudioClip back;
        EXPECT_FALSE(AudioCache::Load("music_menu", back)) << c.what;
        EXPECT_TRUE(back.samples.empty()) << c.what << ": nothing half-read is kept";
    }
    // What is refused is written again, and then reads back.
    ASSERT_TRUE(AudioCache::Store(music));
    AudioClip back;
    ASSERT_TRUE(AudioCache::Load("music_menu", back));
    EXPECT_EQ(back.samples, music.samples);
}

TEST(AudioCacheTest, NothingButARegularFileIsRead) {
    CacheFolder folder;
    AudioClip music;
    ASSERT_TRUE(audiosynth::Make("music_menu", music));
    ASSERT_TRUE(AudioCache::Store(music));
    const std::string path = AudioCache::Folder() + "/music_menu.clip";
    // A good clip elsewhere, reached through a link, is still not read: the folder is written
    // to, and a link in it is no file of the game's.
    const std::string elsewhere = folder.dir / "elsewhere.clip";
    std::filesystem::rename(path, elsewhere);
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to a good clip", [&] { std::filesystem::create_symlink(elsewhere, path); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.plant();
        AudioClip back;
        EXPECT_FALSE(AudioCache::Load("music_menu", back)) << c.what;
    }
}

TEST(AudioMixerGuard, AClipWithoutAUsableRateStartsNoVoice) {
    AudioClip clip;
    clip.name = "bad_rate";
    clip.samples.assign(100, 0.5f);
    clip.sampleRate = -1;
    auto& mixer = AudioMixer::Instance();
    mixer.StopAll();
    EXPECT_EQ(mixer.Start(&clip, VoiceParams{}), 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}
