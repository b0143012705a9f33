#pragma once
// UiFactory: short-hands for scene builders that make widgets — a canvas, panels, texts,
// buttons with a label or an icon. Each returns the new object; positions and sizes are canvas
// units, `anchor` a point of the parent (0..1) that is also the widget's pivot.
#include <string>

#include "engine/base/Math.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"

namespace eng {

class Scene;

class UiFactory {
public:
    static GameObject* Canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    // A widget object with a RectTransform under `parent`.
    static GameObject* Widget(Transform& parent, const std::string& name, const Vec2& anchor,
                              const Vec2& position, const Vec2& size);
    // A rounded (sprite "rounded") or plain ("") panel.
    static GameObject* Panel(Transform& parent, const std::string& name, const Vec2& anchor, const Vec2& position,
                             const Vec2& size, const Color& color, const std::string& sprite = "rounded");
    static GameObject* Label(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                             const Vec2& anchor, const Vec2& position, const Vec2& size,
                             const Color& color = Color::White(), TextAnchor align = TextAnchor::MiddleCenter);
    // A rounded button with a centred label (child "Text") and, when given, an icon (child "Icon").
    static GameObject* Button(Transform& parent, const std::string& name, const std::string& label,
                              const Vec2& anchor, const Vec2& position, const Vec2& size,
                              const Color& color = {0.98f, 0.62f, 0.12f, 1}, const std::string& icon = "");
    // A full-parent image (backdrops, dimmers).
    static GameObject* Backdrop(Transform& parent, const std::string& name, const Color& color);
};

}  // namespace eng
