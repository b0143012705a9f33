/*
 * Turns a clip pointer into its name in JSON and back, looking the name up in AudioLibrary, so no
 * samples are written.
 */
#include "engine/systems/audio/AudioClipCodec.h"

#include <nlohmann/json.hpp>

#include "engine/systems/audio/AudioClip.h"

namespace eng {

void FieldCodec<const AudioClip*>::Get(const AudioClip* const& c, nlohmann::json& j) {
    if (c)
        j = c->name;
    else
        j = nullptr;
}

bool FieldCodec<const AudioClip*>::Set(const AudioClip*& c, const nlohmann::json& j) {
    if (j.is_null()) {
        c = nullptr;
        return true;
    }
    if (!j.is_string()) return false;
    const AudioClip* found = AudioLibrary::Get(j.get<std::string>());
    // Returning before the assignment keeps the field's old clip when the name is unknown.
    if (!found) return false;
    c = found;
    return true;
}

}  // namespace eng
