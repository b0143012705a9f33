/*
 * Carries each pointer from press to release and decides which widget hears of it. Update polls
 * the feed once per frame and hands every change to Process, which hit-tests the screen canvases,
 * finds the handlers at or above the hit object and keeps them in pointers_ under the pointer's id
 * until it goes up or is cancelled. Moves and releases go to those stored handlers, not to
 * whatever lies under the pointer by then. ClickObject and DrawnRect serve callers that start from
 * an object instead of a screen point.
 */
#include "engine/systems/ui/EventSystem.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Selectable.h"
#include "engine/systems/ui/UiPass.h"

namespace eng {

EventSystem& EventSystem::Get() {
    static EventSystem es;
    return es;
}

void EventSystem::CheckEngine() {
    // Pointer state belongs to one engine run: a fresh engine starts with no pointers down.
    // With no engine running (a test driving widgets by hand) there is no run to start over.
    if (!SceneContext::HasCurrent()) return;
    const void* e = &SceneContext::Current();
    long long frame = SceneContext::Current().GetClock().FrameCount();
    // The address alone is not enough, since a new engine may be created where the old one was; a
    // frame count that runs backwards gives it away.
    if (e != engine_ || frame < lastFrame_) Reset();
    engine_ = e;
    lastFrame_ = frame;
}

void EventSystem::Reset() {
    pointers_.clear();
    selected_.Reset();
}

void EventSystem::Update() {
    CheckEngine();
    if (SceneContext::HasCurrent()) {
        // Several scenes' UI systems call this; the first call of a frame does the work.
        static long long doneFrame = -1;
        static const void* doneEngine = nullptr;
        long long f = SceneContext::Current().GetClock().FrameCount();
        // Both must match, as another engine can reach the same frame number. With no engine
        // running this guard is skipped and every call polls.
        if (f == doneFrame && doneEngine == &SceneContext::Current()) return;
        doneFrame = f;
        doneEngine = &SceneContext::Current();
    }
    PointerFeed* feed = PointerFeed::Current();
    if (!feed) return;
    scratch_.clear();
    feed->Poll(scratch_);
    for (auto& c : scratch_) Process(c);
}

PointerHandler* EventSystem::AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// Press and drag are looked up separately, nearest first, so a button inside a draggable list can
// take the press while the list takes the drag. Either may stay null.
void EventSystem::FindHandlers(GameObject* obj, Component*& press, Component*& drag) {
    press = drag = nullptr;
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->Parent()) {
        for (auto& c : t->gameObject().Components()) {
            Component* comp = c.get();
            if (!comp->enabled() || comp->IsDestroyed()) continue;
            PointerHandler* h = AsHandler(comp);
            if (!h) continue;
            if (!press && h->AcceptsPointer()) press = comp;
            if (!drag && h->WantsDrag() && h->AcceptsPointer()) drag = comp;
        }
        if (press && drag) return;
        if (t->gameObject().GetComponent<Canvas>() && !t->Parent()) break;
    }
}

EventSystem::HitResult EventSystem::Hit(const Vec2& screen) {
    std::vector<UiHit> hits;
    auto canvases = Canvas::AllCanvases();
    // The top canvas first; within a canvas the last drawn first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (c->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        hits.clear();
        // Run with no draw list, the pass fills `hits` in drawing order, which is why they are
        // read backwards below.
        UiPass::Run(*c, nullptr, &hits);
        for (auto h = hits.rbegin(); h != hits.rend(); ++h) {
            if (!h->blocks || !h->rect.Contains(screen)) continue;
            // A negative clip width means no clipping. Otherwise the point must lie inside the
            // clip too, so the cut-off part of a widget catches nothing.
            if (h->clip.w >= 0 && !h->clip.Contains(screen)) continue;
            return {h->object, h->canvasScale};
        }
    }
    return {};
}

GameObject* EventSystem::RaycastTarget(const Vec2& screen) { return Hit(screen).object; }

Component* EventSystem::HandlerAt(const Vec2& screen) {
    Component *press, *drag;
    FindHandlers(RaycastTarget(screen), press, drag);
    return press ? press : drag;
}

Component* EventSystem::PressedBy(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

void EventSystem::SetSelected(GameObject* obj) { selected_ = obj; }

void EventSystem::Process(const PointerChange& ch) {
    CheckEngine();
    auto data = [&](const PointerState& s, const Vec2& pos, const Vec2& delta) {
        PointerEventData d;
        d.pointerId = ch.id;
        d.position = pos;
        d.delta = delta;
        d.pressPosition = s.pressPosition;
        d.canvasScale = s.scale;
        d.dragging = s.dragging;
        return d;
    };
    if (ch.phase == PointerPhase::Down) {
        if (pointers_.count(ch.id)) {  // a down without an up: finish the old press first
            // Cancel rather than Up: the old press still gets OnPointerUp, and OnEndDrag if it was
            // dragging, but never a click.
            PointerChange up = ch;
            up.phase = PointerPhase::Cancel;
            Process(up);
        }
        HitResult hit = Hit(ch.position);
        Component *press, *drag;
        FindHandlers(hit.object, press, drag);
        PointerState s;
        s.press = press;
        s.drag = drag;
        s.over = press;
        s.pressPosition = s.last = ch.position;
        s.scale = hit.scale;
        // Stored before the handler runs, so PressedBy and IsPointerDown already answer for this
        // pointer inside OnPointerDown.
        pointers_[ch.id] = s;
        // A press on empty screen or on a handler that is not a Selectable clears the selection.
        GameObject* sel = nullptr;
        if (press && dynamic_cast<Selectable*>(press)) sel = &press->gameObject();
        selected_ = sel;
        if (auto* h = AsHandler(press)) h->OnPointerDown(data(s, ch.position, Vec2(0)));
        return;
    }
    auto it = pointers_.find(ch.id);
    if (it == pointers_.end()) return;  // moves of a pointer that is not down (hover)
    PointerState& s = it->second;
    Vec2 delta = ch.position - s.last;
    s.last = ch.position;
    if (ch.phase == PointerPhase::Move) {
        // Travel is measured from the press, not from the last move, so slow slides add up: with a
        // threshold of 10, ten moves of 1 pixel in one direction start a drag on the tenth. That
        // move sends both OnBeginDrag and OnDrag, with the same delta.
        if (!s.dragging && s.drag && glm::length(ch.position - s.pressPosition) >= dragThreshold) {
            s.dragging = true;
            // Once another component takes the drag, the release must not click the pressed one,
            // even if it ends over it. A widget that takes both keeps its click.
            if (s.drag.Get() != s.press.Get()) s.clickEligible = false;
            if (auto* h = AsHandler(s.drag.Get())) h->OnBeginDrag(data(s, ch.position, delta));
        }
        if (s.dragging) {
            if (auto* h = AsHandler(s.drag.Get())) h->OnDrag(data(s, ch.position, delta));
        }
        // Enter and exit of the pressed handler as the finger slides.
        Component* now = HandlerAt(ch.position);
        Component* pressed = s.press.Get();
        // Only a change between over and not over the pressed handler counts; sliding from one
        // other widget to another sends nothing.
        if (pressed && (now == pressed) != (s.over.Get() == pressed)) {
            if (auto* h = AsHandler(pressed)) {
                if (now == pressed) h->OnPointerEnter(data(s, ch.position, delta));
                else h->OnPointerExit(data(s, ch.position, delta));
            }
        }
        s.over = now;
        return;
    }
    // Up or cancel.
    PointerState done = s;
    // The entry goes before any handler runs, so handlers see this pointer as up; `done` keeps
    // what the rest needs.
    pointers_.erase(it);
    Component* pressed = done.press.Get();
    PointerEventData d = data(done, ch.position, delta);
    if (auto* h = AsHandler(pressed)) h->OnPointerUp(d);
    if (done.dragging)
        if (auto* h = AsHandler(done.drag.Get())) h->OnEndDrag(d);
    // The hit test comes after OnPointerUp and OnEndDrag, so a widget they have hidden gets no
    // click. Sliding off and back before release still clicks.
    if (ch.phase == PointerPhase::Up && pressed && done.clickEligible && HandlerAt(ch.position) == pressed)
        if (auto* h = AsHandler(pressed); h && h->AcceptsPointer()) h->OnPointerClick(d);
}

bool EventSystem::DrawnRect(GameObject& obj, Rect& out) {
    if (!obj.ActiveInHierarchy()) return false;
    Canvas* canvas = nullptr;
    // The loop does not stop at the first canvas: the outermost one wins, since the pass is run
    // from a root.
    for (Transform* t = &obj.transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) canvas = c;
    if (!canvas || canvas->renderMode != RenderMode::ScreenSpaceOverlay) return false;
    std::vector<UiHit> hits;
    UiPass::Run(*canvas, nullptr, &hits);
    bool own = false, any = false;
    Rect u;
    for (const UiHit& h : hits) {
        if (!h.blocks) continue;  // under a fade group that lets pointers through: not touchable
        const bool self = h.object == &obj;
        if (!self && !h.object->transform().IsChildOf(obj.transform())) continue;
        if (self && !own) {  // the object's own target wins over its children's
            own = true;
            u = h.rect;
            any = true;
            continue;
        }
        if (own) continue;
        if (!any) u = h.rect;
        else {
            // The union is kept as a corner and a size: x 10 with width 20 and x 25 with width 30
            // give x 10 and width 55 - 10 = 45.
            const float x0 = std::min(u.x, h.rect.x), y0 = std::min(u.y, h.rect.y);
            u = {x0, y0, std::max(u.XMax(), h.rect.XMax()) - x0, std::max(u.YMax(), h.rect.YMax()) - y0};
        }
        any = true;
    }
    if (any) out = u;
    return any;
}

bool EventSystem::ClickObject(GameObject& obj) {
    if (!obj.ActiveInHierarchy()) return false;
    Component *press, *drag;
    FindHandlers(&obj, press, drag);
    // The first handler at or above the object: clicking a button's label clicks the button.
    auto* h = AsHandler(press);
    if (!h) return false;
    PointerEventData d;
    d.pointerId = -2;
    // The events go straight to the handler and pointers_ is left alone, so PressedBy does not
    // show this click.
    h->OnPointerDown(d);
    h->OnPointerUp(d);
    h->OnPointerClick(d);
    // Unlike a real press, this selects after the click has run and leaves the old selection when
    // the handler is not a Selectable.
    if (dynamic_cast<Selectable*>(press)) Get().selected_ = &press->gameObject();
    return true;
}

}  // namespace eng
