/*
 * Builds ready-made interface objects by stacking a few steps. Widget creates the object under its
 * parent and places its RectTransform; Panel and Label add an Image or a Text to that, and Button
 * is a Panel with a click component and optional icon and text children. Canvas makes a root
 * object instead and needs the scene itself, while the others take the scene from the parent.
 */
#include "engine/systems/ui/UiFactory.h"

#include "engine/scene/Scene.h"

namespace eng {

GameObject* UiFactory::Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* o = scene.CreateObject(name);
    o->AddComponent<RectTransform>();
    // The eng:: prefix is needed: inside this class plain Canvas names the factory method, not the
    // component.
    auto* c = o->AddComponent<eng::Canvas>();
    c->sortingOrder = sortingOrder;
    return o;
}

GameObject* UiFactory::Widget(Transform& parent, const std::string& name, const Vec2& anchor,
                              const Vec2& position, const Vec2& size) {
    Scene* scene = parent.gameObject().GetScene();
    GameObject* o = scene->CreateObject(name, &parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(anchor, position, size);
    return o;
}

GameObject* UiFactory::Panel(Transform& parent, const std::string& name, const Vec2& anchor, const Vec2& position,
                             const Vec2& size, const Color& color, const std::string& sprite) {
    GameObject* o = Widget(parent, name, anchor, position, size);
    auto* img = o->AddComponent<Image>(color, sprite);
    // Only the "rounded" sprite gets a shadow, so an icon drawn through Panel has none.
    img->shadow = sprite == "rounded";
    return o;
}

GameObject* UiFactory::Label(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                             const Vec2& anchor, const Vec2& position, const Vec2& size, const Color& color,
                             TextAnchor align) {
    GameObject* o = Widget(parent, name, anchor, position, size);
    auto* t = o->AddComponent<Text>(text, fontSize);
    t->color = color;
    t->alignment = align;
    t->outline = true;
    return o;
}

GameObject* UiFactory::Button(Transform& parent, const std::string& name, const std::string& label,
                              const Vec2& anchor, const Vec2& position, const Vec2& size, const Color& color,
                              const std::string& icon) {
    GameObject* o = Panel(parent, name, anchor, position, size, color, "rounded");
    o->GetComponent<Image>()->shadow = true;
    o->AddComponent<eng::Button>();
    if (!icon.empty()) {
        float side = std::min(size.x, size.y) * 0.62f;
        // With a label the icon sits 14 units in from the left edge: on a 300 x 100 button side is
        // 62 and the centre is at -150 + 31 + 14 = -105. Without one it is centred.
        Vec2 at = label.empty() ? Vec2(0) : Vec2(-size.x * 0.5f + side * 0.5f + 14, 0);
        GameObject* i = Panel(o->transform(), "Icon", {0.5f, 0.5f}, at, {side, side}, Color::White(), icon);
        // UiPass gathers hits only from raycast targets, so a press on the icon reaches the
        // button's own image.
        i->GetComponent<Image>()->raycastTarget = false;
    }
    if (!label.empty()) {
        GameObject* t = Label(o->transform(), "Text", label, std::min(40.0f, size.y * 0.45f), {0.5f, 0.5f},
                              {icon.empty() ? 0.0f : size.y * 0.3f, 0}, size, Color::White());
        auto* rt = t->GetComponent<RectTransform>();
        rt->Stretch(8);
        if (!icon.empty()) {
            // The label takes the room right of the icon.
            float side = std::min(size.x, size.y) * 0.62f;
            // Runs after Stretch because it adjusts the stretched rect. For side 62 the label
            // becomes 68 narrower and its centre moves 34 right, so only its left edge moves.
            rt->sizeDelta.x -= side + 6;
            rt->anchoredPosition.x = (side + 6) * 0.5f;
        }
    }
    return o;
}

GameObject* UiFactory::Backdrop(Transform& parent, const std::string& name, const Color& color) {
    GameObject* o = Widget(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    o->GetComponent<RectTransform>()->Stretch(0);
    o->AddComponent<Image>(color);
    return o;
}

}  // namespace eng
