#pragma once
// The lamps of a start light: each a mesh renderer whose first material takes the lamp's colour
// (a renderer's own copy, so lamps sharing a material never light each other). The red, yellow
// and green steps are shared by the launching start light and the animated one.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace eng {
struct AudioClip;
class AudioSource;
class MeshRenderer;
}  // namespace eng

namespace game {

class StartLamps {
public:
    using List = std::vector<eng::Ref<eng::MeshRenderer>>;
    static constexpr eng::Color kRed{1, 0, 0, 1};
    static constexpr eng::Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr eng::Color kGreen{0, 1, 0, 1};
    static constexpr eng::Color kOff{1, 1, 1, 1};

    static void Paint(const List& lamps, const eng::Color& colour);
    // The colour a lamp shows now (its first material's), white when it has none.
    static eng::Color ColourOf(const eng::MeshRenderer& lamp);
    static void Play(eng::AudioSource* source, const eng::AudioClip* clip);

    // The three steps: red on; red off and yellow on; yellow off and green on.
    static void Red(const List& red) { Paint(red, kRed); }
    static void Yellow(const List& red, const List& yellow) {
        Paint(red, kOff);
        Paint(yellow, kYellow);
    }
    static void Green(const List& yellow, const List& green) {
        Paint(yellow, kOff);
        Paint(green, kGreen);
    }
};

}  // namespace game
