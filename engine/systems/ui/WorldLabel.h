#pragma once
// WorldLabel: text floating over an object (names over cars), drawn at the object's projected
// point in every camera that sees it, at a fixed size in pixels. Hidden beyond maxDistance.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class WorldLabel : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 24;      // screen pixels at the reference 720 rows
    Vec3 offset{0, 2, 0};     // from the object, world space
    float maxDistance = 300;
    bool outline = true;

    static void Describe(ClassInfo<WorldLabel>& c);
};

}  // namespace eng
