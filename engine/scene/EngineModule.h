#pragma once
// EngineModule: a service that takes part in every frame (input, audio, the renderer, the ad
// service, ...). Modules join a SceneContext; the runtime's frame loop calls them at the points
// written in docs/frame-order.md, so a system can join the frame without knowing the loop.
namespace eng {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameBegin() {}   // before everything else: input is read here
    virtual void OnRender() {}       // after animation
    virtual void OnFrameEnd() {}     // after destruction and scene activation
};

}  // namespace eng
