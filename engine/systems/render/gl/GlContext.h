#pragma once
// GlContext: an OpenGL 3.3 context on a hidden window, for benchmarks and tools that draw off
// screen. It uses the X display when there is one and SDL's offscreen (EGL) driver otherwise.
// QH_GLES=1 in the environment asks for a GLES 3 context first.
#include <memory>
#include <string>

namespace eng {

class GlContext {
public:
    // nullptr with `error` set when no context can be made.
    static std::unique_ptr<GlContext> CreateHidden(int width, int height, std::string& error);
    ~GlContext();
    bool IsGles() const { return gles_; }
    void Swap();
    void Finish();  // waits until the GPU (or llvmpipe) has drawn everything

private:
    GlContext() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
};

}  // namespace eng
