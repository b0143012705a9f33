#pragma once
// Camera: draws the scene from its object's pose into a viewport rectangle (0..1 of the screen).
// Several cameras draw in rising `depth`. The projection is left-handed: +z looks into the
// screen. Screen points are pixels, origin bottom-left; z of a screen point is the distance in
// front of the camera (negative behind it).
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace eng {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float d) const { return origin + direction * d; }
};

class Camera : public Component {
public:
    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = ~0;       // layers drawn (bit per GameObject layer)

    // Viewport in pixels of the current screen. It may reach past the screen's edges (a view
    // lowered under a banner): the projection covers the whole rectangle and only the part on
    // the screen is drawn (VisibleRect).
    Rect PixelRect() const;
    Rect VisibleRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;  // 0..1 of the camera's rect
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;   // z = distance from the camera
    Ray ScreenPointToRay(const Vec2& screen) const;

    // The camera tagged "MainCamera" (active, enabled), else the first such camera.
    static Camera* Main();
    // Every active, enabled camera of the loaded scenes, by depth.
    static std::vector<Camera*> AllCameras();

    static void Describe(ClassInfo<Camera>& c);
};

}  // namespace eng
