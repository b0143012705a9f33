#include "engine/systems/ui/TextOverflow.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"

namespace eng {

namespace {

// Rounding in the layout (sums of advances, kerning) stays far below this, canvas units.
constexpr float kSlack = 0.5f;

std::string PathOf(const GameObject& o) {
    std::string path = o.Name();
    for (const Transform* t = o.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}

void Walk(GameObject& o, bool includeHidden, bool checkHeight, std::vector<TextOverflow>& out) {
    if (o.IsDestroyed() || (!includeHidden && !o.ActiveSelf())) return;
    for (Text* t : o.GetComponents<Text>()) {
        TextOverflow f = TextOverflow::Check(*t, checkHeight);
        if (!f.path.empty()) out.push_back(std::move(f));
    }
    for (Transform* c : o.transform().Children()) Walk(c->gameObject(), includeHidden, checkHeight, out);
}

}  // namespace

TextOverflow TextOverflow::Check(const Text& text, bool checkHeight) {
    TextOverflow f;
    const auto* rt = text.gameObject().GetComponent<RectTransform>();
    if (!rt || text.GetText().empty()) return f;
    // The box in the widget's own units, as the canvas pass hands it to the text (a scaled
    // widget draws its text at its scale).
    const float scale = Graphic::DrawScale(rt->CanvasScale());
    if (scale <= 1e-4f) return f;  // scaled to nothing: nothing drawn
    const Rect cr = rt->CanvasRect();
    const Rect r{cr.x, cr.y, cr.w / scale, cr.h / scale};
    const Text::Fitted fit = text.FitIn({r.w, r.h});
    f.wider = fit.extent.x > r.w + kSlack;
    f.taller = checkHeight && fit.extent.y > r.h + kSlack;
    if (!f.wider && !f.taller) return f;
    f.path = PathOf(text.gameObject());
    f.text = text.GetText();
    f.fontSize = text.fontSize;
    f.drawnSize = fit.size;
    f.extent = fit.extent;
    f.box = {r.w, r.h};
    return f;
}

std::vector<TextOverflow> TextOverflow::Find(GameObject& root, bool includeHidden, bool checkHeight) {
    std::vector<TextOverflow> out;
    Walk(root, includeHidden, checkHeight, out);
    return out;
}

std::string TextOverflow::Describe() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, " at %.1f (set %.1f): %.0fx%.0f in a %.0fx%.0f box", drawnSize, fontSize,
                  extent.x, extent.y, box.x, box.y);
    return path + " \"" + text + "\"" + buf + (wider ? " (too wide)" : "") + (taller ? " (too tall)" : "");
}

}  // namespace eng
