#pragma once
// A described field that holds a clip (`const AudioClip*`) reads and writes it by the clip's name;
// null for none. Include it where a Describe describes such a field.
#include "engine/scene/FieldCodec.h"
#include "engine/systems/audio/AudioClip.h"

namespace eng {

template <>
struct FieldCodec<const AudioClip*> {
    static void Get(const AudioClip* const& c, nlohmann::json& j);
    // A known clip's name, or null; anything else leaves the field as it is.
    static bool Set(const AudioClip*& c, const nlohmann::json& j);
};

}  // namespace eng
