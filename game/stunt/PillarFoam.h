#pragma once
// Foam where the course's piers stand in the water: when the level starts, every shown pier
// (an object named `pillarName`) whose box reaches through the water's surface gets a band of
// foam round its foot. All bands are one mesh on one child of the water ("Foam"), so the whole
// course's foam is a single draw, and they ride the water's swells in the shader.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class PillarFoam : public eng::Component {
public:
    std::string pillarName = "Pier";
    float width = 3.2f;  // metres of foam out from a pier's sides

    void OnStart() override { Build(); }
    // Builds (or rebuilds) the foam for the piers standing in the water now; returns how many.
    int Build();

    static void Describe(eng::ClassInfo<PillarFoam>& c);
};

}  // namespace game
