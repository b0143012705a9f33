/*
 * Works out how canvas units relate to window pixels and lists the root canvases in drawing order.
 * A screen canvas derives its size from the scale factor, while a world-space one keeps a scale of
 * 1 and takes its size from its RectTransform.
 */
#include "engine/systems/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Misuse.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneContext.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/UiSceneSystem.h"

namespace eng {

void Canvas::OnCreate() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // The scene's UI system runs the event system once per frame.
    if (Scene* s = gameObject().GetScene(); s && !s->IsDormant()) s->System<UiSceneSystem>();
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    // The two ratios are blended as logarithms, so doubling one side and halving the other cancel
    // out. With a 1280x720 reference and match 0.5, a 2560x720 window gives lw = 1, lh = 0 and a
    // scale of 2^0.5, about 1.41.
    float lw = std::log2(std::max(1, Screen::Width()) / std::max(1.0f, referenceResolution.x));
    float lh = std::log2(std::max(1, Screen::Height()) / std::max(1.0f, referenceResolution.y));
    return std::exp2(lw + (lh - lw) * math::Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::Size() const {
    if (renderMode == RenderMode::WorldSpace) {
        auto* rt = gameObject().GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : referenceResolution;
    }
    float s = ScaleFactor();
    return {Screen::Width() / s, Screen::Height() / s};
}

std::vector<Canvas*> Canvas::AllCanvases() {
    std::vector<Canvas*> out;
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "Canvas::AllCanvases() with no engine running")) return out;
    auto& scenes = SceneContext::Current().Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        for (auto* c : s->Running<Canvas>()) {
            if (!c->enabled()) continue;
            // Nested canvases draw with their root.
            const Transform* p = c->transform().Parent();
            // A disabled canvas above still counts as the root, so this one is left out along with
            // it.
            bool nested = false;
            for (; p && !nested; p = p->Parent()) nested = p->gameObject().GetComponent<Canvas>() != nullptr;
            if (!nested) out.push_back(c);
        }
    }
    // On equal sortingOrder, persistent canvases stay after the active scene's, so they are hit
    // first.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::Describe(ClassInfo<Canvas>& c) {
    c.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace eng
