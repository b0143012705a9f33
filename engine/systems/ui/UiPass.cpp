/*
 * Walks a canvas's tree from the root down, working out each widget's rectangle, fade and clip
 * from its parent's state. Run sets up the root state; Visit derives the object's own, fills the
 * draw list and the hit list where given, and passes the state on to the children. Both lists use
 * the same rectangles, so pointers are tested against what the layout draws.
 */
#include "engine/systems/ui/UiPass.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Graphic.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/RectTransform.h"

namespace eng {

namespace {

struct Walk {
    UiDrawList* draw;
    std::vector<UiHit>* hits;
    float unit;   // list units per canvas unit
    bool screen;
};

// A point p in parent space lies at offset + scale * p on the canvas. A negative clip width means
// no clip.
struct NodeState {
    Vec2 offset{0}, scale{1};  // parent space to canvas units
    Rect parentRect;           // in parent space
    float alpha = 1;
    bool blocks = true;
    Rect clip{0, 0, -1, -1};   // list units
};

// What a component is to the pass, found once per class (dynamic casts are the pass's main
// cost otherwise).
struct Kind {
    bool rect = false, group = false, graphic = false, mask = false;
};

// Keyed by the address of the class's TypeInfo, so the answer must depend on the class alone and
// not on the state of one component.
Kind KindOf(const Component* c) {
    static std::vector<std::pair<const TypeInfo*, Kind>> cache;
    const TypeInfo* t = &c->Type();
    for (auto& e : cache)
        if (e.first == t) return e.second;
    Kind k;
    k.rect = dynamic_cast<const RectTransform*>(c) != nullptr;
    k.group = dynamic_cast<const CanvasGroup*>(c) != nullptr;
    k.graphic = dynamic_cast<const Graphic*>(c) != nullptr;
    k.mask = dynamic_cast<const RectMask*>(c) != nullptr;
    cache.emplace_back(t, k);
    return k;
}

Rect ToList(const Rect& canvasRect, float unit) {
    return {canvasRect.x * unit, canvasRect.y * unit, canvasRect.w * unit, canvasRect.h * unit};
}

void Visit(const Walk& w, GameObject& obj, const NodeState& in, bool isRoot, const Rect& rootRect) {
    // One look at the components: the rect, the fade groups, the graphics, a mask.
    RectTransform* rt = nullptr;
    Graphic* graphics[4];
    int graphicCount = 0;
    bool masks = false;
    float alpha = in.alpha;
    bool blocks = in.blocks;
    for (auto& c : obj.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        Kind k = KindOf(comp);
        // The rectangle counts even when its component is disabled; groups, graphics and masks
        // have to pass the enabled check below.
        if (k.rect) {
            if (!rt) rt = static_cast<RectTransform*>(comp);
            continue;
        }
        if (!comp->enabled()) continue;
        if (k.group) {
            auto* g = static_cast<CanvasGroup*>(comp);
            alpha *= g->alpha;
            if (!g->blocksRaycasts) blocks = false;
        }
        // An object has at most four graphics in the pass; further ones are neither drawn nor hit.
        if (k.graphic && graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(comp);
        if (k.mask) masks = true;
    }
    // An object with no rectangle of its own hands its parent's through to its children.
    Rect local = isRoot ? rootRect : rt ? rt->LocalRect(in.parentRect) : in.parentRect;
    Vec2 k = (isRoot || !rt) ? Vec2(1) : Vec2(obj.transform().LocalScale());
    Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    Vec2 pivotPos = local.Min() + local.Size() * pivot;
    NodeState out;
    // Keeps the pivot in place under scaling: from offset 0 and scale 1, pivotPos 100 with k 0.5
    // gives offset 50, and 50 + 0.5 * 100 is 100 again.
    out.offset = in.offset + in.scale * pivotPos * (Vec2(1) - k);
    out.scale = in.scale * k;
    out.parentRect = local;
    Rect canvasRect{out.offset.x + out.scale.x * local.x, out.offset.y + out.scale.y * local.y,
                    out.scale.x * local.w, out.scale.y * local.h};
    Rect r = ToList(canvasRect, w.unit);
    // A negative scale mirrors: the rectangle itself stays the right way round.
    bool flipX = r.w < 0, flipY = r.h < 0;
    // For example, x 100 with w -40 becomes x 60 with w 40.
    if (flipX) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (flipY) {
        r.y += r.h;
        r.h = -r.h;
    }
    out.alpha = alpha;
    out.blocks = blocks;
    out.clip = in.clip;
    // Alpha multiplies down the tree, so a draw-only walk drops the whole branch here. With a hit
    // list it goes on, as faded-out raycast targets are still gathered.
    if (out.alpha <= 0.001f && !w.hits) return;
    // A scaled widget draws all of itself at its scale: glyphs, outlines and corners too.
    const float drawScale = Graphic::DrawScale(out.scale);
    for (int i = 0; i < graphicCount; ++i) {
        Graphic* g = graphics[i];
        if (w.draw && out.alpha > 0.001f && drawScale > 1e-4f) {
            w.draw->SetClip(out.clip);
            g->mirrorX = flipX;
            g->mirrorY = flipY;
            g->Populate(*w.draw, r, w.unit * drawScale, out.alpha);
        }
        if (w.hits && g->raycastTarget && w.screen)
            w.hits->push_back({&obj, r, out.clip, out.blocks, w.unit});
    }
    // Set after the object's own graphics, so a mask clips its children but not itself; nested
    // masks intersect.
    if (masks) out.clip = out.clip.w < 0 ? r : out.clip.Intersect(r);
    for (auto* child : obj.transform().Children()) {
        GameObject& co = child->gameObject();
        if (!co.ActiveSelf() || co.IsDestroyed()) continue;
        Visit(w, co, out, false, rootRect);
    }
}

}  // namespace

void UiPass::Run(Canvas& canvas, UiDrawList* draw, std::vector<UiHit>* hits) {
    GameObject& root = canvas.gameObject();
    // Covers everything above the root, which is why Visit needs only ActiveSelf for the children.
    if (!root.ActiveInHierarchy()) return;
    bool screen = canvas.renderMode == RenderMode::ScreenSpaceOverlay;
    Walk w{draw, hits, screen ? canvas.ScaleFactor() : 1.0f, screen};
    Vec2 size = canvas.Size();
    Rect rootRect{0, 0, size.x, size.y};
    if (!screen) {
        // A world canvas has its pivot at the origin: 200 by 100 with pivot 0.5 spans -100 to 100
        // and -50 to 50.
        auto* rt = root.GetComponent<RectTransform>();
        Vec2 p = rt ? rt->pivot : Vec2(0.5f);
        rootRect = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    NodeState s;
    s.parentRect = rootRect;
    Visit(w, root, s, true, rootRect);
}

}  // namespace eng
