#pragma once
// NullBackend: the headless renderer's backend. It draws nothing and keeps no pixels; the frame
// is still collected, so tests can read what would be drawn.
#include "engine/systems/render/RenderBackend.h"

namespace eng {

class NullBackend : public RenderBackend {
public:
    std::string Name() const override { return "null"; }
    void Render(const FrameData&) override { ++frames; }
    int frames = 0;
};

}  // namespace eng
