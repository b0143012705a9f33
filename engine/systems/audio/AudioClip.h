#pragma once
// AudioClip: a mono sound held in memory. The game's clips are synthesised at start by the
// AudioLibrary and live for the whole run, so components hold them as plain `const AudioClip*`
// (described fields read and write them by clip name: engine/systems/audio/AudioClipCodec.h).
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;  // -1..1
    float Length() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    }
};

// Every synthesised clip, by name: "engine", "idle", "nitro", "blowoff", "reverse", "click",
// "countdown", "countdown_go", "music_menu", "music_game", "cheer", and the interface sounds
// "ui_next", "ui_back", "ui_switch", "checkpoint", "car_switch".
class AudioLibrary {
public:
    // nullptr (logged once per name) for an unknown name.
    static const AudioClip* Get(const std::string& name);
    static std::vector<std::string> Names();
    // Synthesises every clip now (the runners call it at start; Get synthesises on demand).
    static void Preload();
};

}  // namespace eng
