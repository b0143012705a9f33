#pragma once
// Screenshot checks that ask a rebuilt scene where its widgets are: the share of a widget's
// screen rectangle whose pixels pass a colour test.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/systems/ui/RectTransform.h"
#include "tests/window/ScreenshotPixels.h"

namespace shotcheck {

using ColourTest = std::function<bool(const eng::Color&)>;

inline bool Green(const eng::Color& c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.55f; }
inline bool Gold(const eng::Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; }
inline bool Blue(const eng::Color& c) { return c.b > 0.7f && c.r < 0.4f; }
inline bool Orange(const eng::Color& c) { return c.r > 0.75f && c.g > 0.35f && c.g < 0.75f && c.b < 0.35f; }
inline bool White(const eng::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

// The share of a widget's screen rectangle (shrunk by `inset` of its size) that passes `test`;
// 0, with a line saying so, when the scene has no such widget.
inline float Share(const Pixels& img, eng::Scene& scene, const std::string& name, const ColourTest& test, float inset = 0) {
    eng::GameObject* o = scene.Find(name);
    auto* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) {
        std::printf("no widget %s\n", name.c_str());
        return 0;
    }
    eng::Rect r = rt->ScreenRect();
    r = {r.x + r.w * inset, r.y + r.h * inset, r.w * (1 - 2 * inset), r.h * (1 - 2 * inset)};
    int hits = 0, all = 0;
    for (int y = int(r.y); y < int(r.YMax()); y += 2)
        for (int x = int(r.x); x < int(r.XMax()); x += 2) {
            if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
            ++all;
            hits += test(img.At(x, y));
        }
    return all ? float(hits) / float(all) : 0;
}

}  // namespace shotcheck
