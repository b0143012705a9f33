#pragma once
// AudioBackend: what the sound is played through, and what was played. The null backend (headless
// runs, tests) plays nothing but lets time pass for every voice; both record every start.
#include <string>

namespace eng {

enum class AudioBackendKind { Null, Sdl };

class AudioBackend {
public:
    // How many times a clip has started (Play, PlayOneShot, play on create) since the last reset.
    static int PlayCount(const std::string& clipName);
    static int TotalPlays();
    static void ResetCounts();
    // The backend of the current AudioModule (Null when there is none).
    static AudioBackendKind Current();
};

}  // namespace eng
