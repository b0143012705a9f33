/*
 * Hands out clips by name, looking in memory first, then in the disk cache, then synthesising. One
 * mutex is held throughout, so two threads asking for the same clip don't build it twice, though a
 * slow build delays other callers.
 */
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/systems/audio/AudioCache.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSynth.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
struct Library {
    std::mutex mutex;
    // Owned through pointers, so the addresses Get has returned stay valid as the map grows.
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    std::set<std::string> unknown;
};
Library& Lib() {
    static Library l;
    return l;
}
}  // namespace

const AudioClip* AudioLibrary::Get(const std::string& name) {
    Library& l = Lib();
    std::lock_guard lock(l.mutex);
    if (auto it = l.clips.find(name); it != l.clips.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    if (!AudioCache::Load(name, *clip)) {
        if (!audiosynth::Make(name, *clip)) {
            if (l.unknown.insert(name).second) Log::Warning("Audio: no clip named \"", name, "\"");
            return nullptr;
        }
        // The limit is inclusive: a 2 s clip is stored, a 1.5 s one is not.
        if (clip->Length() >= AudioCache::kMinSeconds) AudioCache::Store(*clip);
    }
    return (l.clips[name] = std::move(clip)).get();
}

std::vector<std::string> AudioLibrary::Names() { return audiosynth::ClipNames(); }

void AudioLibrary::Preload() {
    for (auto& n : Names()) Get(n);
}

}  // namespace eng
