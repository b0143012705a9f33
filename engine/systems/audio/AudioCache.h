#pragma once
// AudioCache: long synthesised clips (music, engine loops) kept as files in a folder of the data
// directory, so a launch reads them back instead of synthesising them again. Each file carries
// the synthesiser's build stamp: a rebuilt synthesiser makes every cached clip stale. A missing,
// stale or damaged file is simply synthesised and written again. A file is outside input like any
// other: it is used only when its header is in range (magic, build stamp, a sample rate from 8000
// to 192000, 1 to kMaxSamples samples), its size is exactly the header and the samples it counts,
// and every sample is a finite number from -1 to 1. Files are never read or written through a
// symbolic link, and the folders below the data folder must be real folders.
#include <cstdint>
#include <string>

namespace eng {

struct AudioClip;

class AudioCache {
public:
    // Clips shorter than this are synthesised every time: quicker than a file.
    static constexpr float kMinSeconds = 2.0f;

    static constexpr uint32_t kMinSampleRate = 8000, kMaxSampleRate = 192000;
    static constexpr uint32_t kMaxSamples = 44100u * 60u * 10u;  // ten minutes: more is a damaged file

    // "" (the default) turns the cache off. `base` is the existing folder (the data folder) the
    // cache folder is made in; by default the folder's parent.
    static void SetFolder(const std::string& folder, const std::string& base = "");
    static const std::string& Folder();
    // True with `out` filled when a current file for `name` exists.
    static bool Load(const std::string& name, AudioClip& out);
    // Writes the clip (through a temporary file and a rename); false when it cannot.
    static bool Store(const AudioClip& clip);
    // The checks of Load on a file's bytes: true with the rate and samples in `out`.
    static bool Check(const std::string& bytes, AudioClip& out);
    // The synthesiser's build stamp that a current file carries.
    static uint64_t BuildStamp();
};

}  // namespace eng
