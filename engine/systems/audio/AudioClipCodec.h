#pragma once
// A described field that holds a clip (`const AudioClip*`) reads and writes it by the clip's name;
// null for none. Include it where a Describe describes such a field.
#include "engine/scene/FieldCodec.h"
#include "engine/systems/audio/AudioClip.h"

namespace eng {

template <>
struct FieldCodec<const AudioClip*> {
    static void Get(const AudioClip* const& c, nlohmann::json& j) {
        if (c)
            j = c->name;
        else
            j = nullptr;
    }
    static bool Set(const AudioClip*& c, const nlohmann::json& j) {
        if (j.is_null()) {
            c = nullptr;
            return true;
        }
        if (!j.is_string()) return false;
        const AudioClip* found = AudioLibrary::Get(j.get<std::string>());
        if (!found) return false;
        c = found;
        return true;
    }
};

}  // namespace eng
