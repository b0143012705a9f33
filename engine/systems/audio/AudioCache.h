#pragma once
// AudioCache: long synthesised clips (music, engine loops) kept as files in a folder of the data
// directory, so a launch reads them back instead of synthesising them again. Each file carries
// the synthesiser's build stamp: a rebuilt synthesiser makes every cached clip stale. A missing,
// stale or damaged file is simply synthesised and written again.
#include <string>

namespace eng {

struct AudioClip;

class AudioCache {
public:
    // Clips shorter than this are synthesised every time: quicker than a file.
    static constexpr float kMinSeconds = 2.0f;

    // "" (the default) turns the cache off.
    static void SetFolder(const std::string& folder);
    static const std::string& Folder();
    // True with `out` filled when a current file for `name` exists.
    static bool Load(const std::string& name, AudioClip& out);
    // Writes the clip (through a temporary file and a rename); false when it cannot.
    static bool Store(const AudioClip& clip);
};

}  // namespace eng
