#pragma once
// RenderBackend: draws a collected frame. The GL backend draws with OpenGL 3.3; the null
// backend (headless runs) draws nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/systems/render/FrameData.h"

namespace eng {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string Name() const = 0;
    virtual void Render(const FrameData& frame) = 0;
    // The last rendered frame, RGBA8, top row first; false when the backend keeps no pixels.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) { return false; }
};

}  // namespace eng
