// Long clips come back from the cache folder as they were synthesised; a damaged or foreign
// file is synthesised again and rewritten, never played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/systems/audio/AudioCache.h"
#include "engine/systems/audio/AudioClip.h"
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
