// Widget layout, scaling and pointer handling, headless (no GL).
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/UiFactory.h"

using namespace eng;

namespace {

// Base for the layout and pointer tests: an engine, a scene and one canvas at 1280x720, with
// helpers to make a counting button and to tap.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        scene = engine.Scenes().Active();
        // A scene is loaded only when the engine has no active one yet. The build list entry does
        // nothing, so the scene starts without widgets.
        if (!scene) {
            engine.Scenes().SetBuildList({{"ui", [](Scene&) {}}});
            engine.Scenes().LoadNow(0);
            scene = engine.Scenes().Active();
        }
        canvas = UiFactory::Canvas(*scene, "Canvas");
    }
    // The screen size is static and outlives the fixture. Tests that change it would otherwise
    // hand their size to whatever runs next.
    void TearDown() override { Screen::SetSize(1280, 720); }

    // The click handler keeps the raw pointer, so the counter has to outlive every tap on the
    // button. The tests pass the address of a local variable and do their tapping in the same
    // function.
    Button* MakeButton(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, int* clicks) {
        GameObject* b = UiFactory::Button(canvas->transform(), name, "Go", anchor, pos, size);
        auto* btn = b->GetComponent<Button>();
        btn->onClick.Connect([clicks] { ++*clicks; });
        return btn;
    }
    // Presses and releases at one point with no frame in between, so clicks are counted by the
    // time it returns.
    void Tap(int id, Vec2 p) {
        EventSystem::Get().PointerDown(id, p);
        EventSystem::Get().PointerUp(id, p);
    }

    Engine engine;
    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

// Anchor is a fraction of the canvas, with y pointing up, and the same point of the button is its
// pivot. Position and size are in canvas units, expected is in pixels.
struct PlaceCase {
    int screenW, screenH;
    Vec2 anchor, position, size;
    Rect expected;  // screen pixels
};

class UiPlaceTest : public UiTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(UiPlaceTest, AnchorsAndScalingPlaceTheButton) {
    const PlaceCase& c = GetParam();
    // Set before the button is made and measured, so its rectangle is worked out for this screen.
    Screen::SetSize(c.screenW, c.screenH);
    int clicks = 0;
    Button* b = MakeButton("B", c.anchor, c.position, c.size, &clicks);
    Rect r = b->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.w, c.expected.w, 0.01f);
    EXPECT_NEAR(r.h, c.expected.h, 0.01f);
    // And the event system finds it there.
    Tap(1, r.Center());
    EXPECT_EQ(clicks, 1);
}

// Canvas units are scaled by screen size over 1280x720, which is 1.5 at 1920x1080. The corner
// button's right edge is then 1920 - 20 * 1.5 = 1890, and its left edge 1890 - 300 = 1590. For the
// top-left one the top is 1080 - 45 = 1035, and its bottom 1035 - 150 = 885.
INSTANTIATE_TEST_SUITE_P(Sizes, UiPlaceTest, ::testing::Values(
    // Bottom-right corner button, 200x80 at (-20, 20) from the corner.
    PlaceCase{1280, 720, {1, 0}, {-20, 20}, {200, 80}, {1060, 20, 200, 80}},
    PlaceCase{1920, 1080, {1, 0}, {-20, 20}, {200, 80}, {1590, 30, 300, 120}},
    // Centred.
    PlaceCase{1280, 720, {0.5f, 0.5f}, {0, 0}, {300, 100}, {490, 310, 300, 100}},
    PlaceCase{1920, 1080, {0.5f, 0.5f}, {0, 0}, {300, 100}, {735, 465, 450, 150}},
    // Top-left.
    PlaceCase{1920, 1080, {0, 1}, {30, -30}, {100, 100}, {45, 885, 150, 150}}));

TEST_F(UiTest, StretchedAnchorsFollowTheParent) {
    // Centred on (640, 360), so the panel covers x 440 to 840 and y 260 to 460. The expected
    // values below start from these edges.
    GameObject* panel = UiFactory::Panel(canvas->transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200}, Color::White());
    GameObject* bar = UiFactory::Widget(panel->transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rt = bar->GetComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    // With anchors at both ends of the parent's top edge, the x part is added to the parent's
    // width: 400 - 20 = 380, which leaves 10 on each side. The anchors share one y, so the y part
    // is the height itself.
    rt->sizeDelta = {-20, 50};
    rt->anchoredPosition = {0, -10};
    Rect r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 440 + 10);
    EXPECT_FLOAT_EQ(r.w, 380);
    EXPECT_FLOAT_EQ(r.YMax(), 460 - 10);
    EXPECT_FLOAT_EQ(r.h, 50);
    // The parent's scale scales the child about the parent's pivot.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.w, 190);
    // The bar's top was 450, or 90 above the panel's pivot at 360. Half of that gives 405.
    EXPECT_FLOAT_EQ(r.YMax(), 360 + (450 - 360) * 0.5f);
}

TEST_F(UiTest, ClickInsideHitsAndOutsideDoesNot) {
    int clicks = 0;
    Button* b = MakeButton("B", {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);
    Rect r = b->GetComponent<RectTransform>()->ScreenRect();
    // The points lie one pixel inside or outside an edge, so a rectangle that is slightly off
    // fails.
    struct { Vec2 p; bool hits; } cases[] = {
        {r.Center(), true}, {{r.x + 1, r.y + 1}, true}, {{r.XMax() - 1, r.YMax() - 1}, true},
        {{r.x - 1, r.y + 10}, false}, {{r.XMax() + 1, r.y + 10}, false}, {{r.x + 10, r.YMax() + 1}, false},
        {{10, 10}, false}};
    for (auto& c : cases) {
        // Counts are compared per tap, so a wrong hit is reported at its own point and does not
        // upset the cases after it.
        int before = clicks;
        Tap(1, c.p);
        EXPECT_EQ(clicks - before, c.hits ? 1 : 0) << "at " << c.p.x << "," << c.p.y;
    }
    // Down inside, up outside: no click.
    EventSystem::Get().PointerDown(1, r.Center());
    EventSystem::Get().PointerUp(1, {5, 5});
    // Still 3, one for each of the three inside points above: the release outside added nothing.
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiTest, TwoTouchesAtOncePressTwoControls) {
    int steer = 0, gas = 0;
    Button* left = MakeButton("Left", {0, 0}, {40, 40}, {160, 160}, &steer);
    Button* right = MakeButton("Gas", {1, 0}, {-40, 40}, {160, 160}, &gas);
    Vec2 l = left->GetComponent<RectTransform>()->ScreenRect().Center();
    Vec2 g = right->GetComponent<RectTransform>()->ScreenRect().Center();
    auto& es = EventSystem::Get();
    es.PointerDown(7, l);
    es.PointerDown(PointerFeed::kMouseId, g);  // the mouse on gas while a finger steers
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    // Each pointer id keeps its own pressed control. If there were one shared slot, the mouse
    // press would have pushed out the finger's.
    EXPECT_EQ(es.PressedBy(7), left);
    EXPECT_EQ(es.PressedBy(PointerFeed::kMouseId), right);
    // Lifting the finger must release the left button alone, with the mouse still holding the
    // other.
    es.PointerUp(7, l);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    es.PointerUp(PointerFeed::kMouseId, g);
    EXPECT_EQ(steer, 1);
    EXPECT_EQ(gas, 1);
}

TEST_F(UiTest, HiddenPanelGetsNoClicksAndTopPanelBlocks) {
    int under = 0, onPanel = 0;
    Button* below = MakeButton("Below", {0.5f, 0.5f}, {0, 0}, {300, 300}, &under);
    // Made after Below on the same canvas, so it lies on top of it and gets the pointer first.
    GameObject* panel = UiFactory::Panel(canvas->transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 400}, Color::White());
    GameObject* pb = UiFactory::Button(panel->transform(), "PanelButton", "X", {0.5f, 0.5f}, {0, 0}, {100, 100});
    pb->GetComponent<Button>()->onClick.Connect([&] { ++onPanel; });
    Vec2 centre = below->GetComponent<RectTransform>()->ScreenRect().Center();
    // At x 760 the point is outside the 100-wide panel button (590 to 690) but inside both the
    // panel (440 to 840) and the button below (490 to 790). A panel that failed to block would
    // show up as a click on Below.
    Vec2 besideButton = centre + Vec2(120, 0);

    Tap(1, centre);
    Tap(1, besideButton);  // on the panel, not its button: the panel blocks
    EXPECT_EQ(onPanel, 1);
    EXPECT_EQ(under, 0);

    panel->SetActive(false);
    Tap(1, centre);
    EXPECT_EQ(onPanel, 1) << "a hidden panel's button takes no click";
    EXPECT_EQ(under, 1);
    // A click made from code obeys the same rule as a tap: an object in a hidden panel refuses it.
    EXPECT_FALSE(EventSystem::ClickObject(*pb));

    // A fade group that lets pointers through, and one that is not interactable.
    panel->SetActive(true);
    auto* group = panel->AddComponent<CanvasGroup>();
    // Applies to the panel and everything in it, so the tap passes the panel's button too and
    // reaches Below.
    group->blocksRaycasts = false;
    Tap(1, centre);
    EXPECT_EQ(under, 2);
    group->blocksRaycasts = true;
    // The group now stops pointers again but its button must not react, so onPanel stays at 1 from
    // the very first tap.
    group->interactable = false;
    Tap(1, centre);
    EXPECT_EQ(onPanel, 1);
    EXPECT_FALSE(pb->GetComponent<Button>()->Click());
}

TEST_F(UiTest, HigherSortingOrderCanvasGetsThePointerFirst) {
    int low = 0, high = 0;
    MakeButton("Low", {0.5f, 0.5f}, {0, 0}, {200, 200}, &low);
    // Both buttons cover the same square in the middle of the screen, so only the order of the
    // canvases decides which one is hit.
    GameObject* top = UiFactory::Canvas(*scene, "Top", 10);
    auto* hb = UiFactory::Button(top->transform(), "High", "", {0.5f, 0.5f}, {0, 0}, {200, 200})->GetComponent<Button>();
    hb->onClick.Connect([&] { ++high; });
    Tap(1, {640, 360});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

// A feed that hands over queued changes, as the input module does.
class QueueFeed : public PointerFeed {
public:
    std::vector<PointerChange> queue;
    // Appends to what is already in out, and empties the queue so that each change is delivered
    // once and not again in the next frame.
    void Poll(std::vector<PointerChange>& out) override {
        out.insert(out.end(), queue.begin(), queue.end());
        queue.clear();
    }
};

TEST_F(UiTest, FrameLoopReadsThePointerFeed) {
    QueueFeed feed;
    PointerFeed* old = PointerFeed::Current();
    // The feed is a local object behind a global pointer. The old one has to be put back before
    // this function ends, or later frames would poll a destroyed feed.
    PointerFeed::SetCurrent(&feed);
    int clicks = 0;
    MakeButton("B", {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);
    engine.Frame(1 / 60.f);
    // A tap within one frame still clicks.
    feed.queue = {{3, PointerPhase::Down, {640, 360}}, {3, PointerPhase::Up, {640, 360}}};
    // Both changes arrive in one poll, so they must be handled in order: looking just at the
    // pointer's last state would miss the press.
    engine.Frame(1 / 60.f);
    PointerFeed::SetCurrent(old);
    EXPECT_EQ(clicks, 1);
}

class Target : public Component {
public:
    int hits = 0;
    std::string last;
    void Hit() { ++hits; }
    void Named(const std::string& s) { last = s; }
    // Registers the methods under the names that Button::Bind uses below to refer to them.
    static void Describe(ClassInfo<Target>& c) {
        c.Method("Hit", &Target::Hit);
        c.Method("Named", &Target::Named);
    }
};

TEST_F(UiTest, BoundCallsFollowACopyOfTheirHierarchy) {
    GameObject* tmpl = UiFactory::Panel(canvas->transform(), "Row", {0.5f, 0.5f}, {0, 0}, {300, 80}, Color::White());
    // The target sits on the root of the hierarchy being copied and the button on a child, so the
    // copy has a counterpart for both ends of the binding.
    auto* target = tmpl->AddComponent<Target>();
    auto* btn = UiFactory::Button(tmpl->transform(), "Btn", "", {0.5f, 0.5f}, {0, 0}, {100, 60})->GetComponent<Button>();
    btn->Bind(target, "Hit");
    // The argument is kept with the binding and has to be carried over to the copy as well.
    btn->Bind(target, "Named", MethodArg::String("level 3"));
    GameObject* copy = Instantiate(*tmpl, &canvas->transform());
    auto* copyBtn = copy->transform().Find("Btn")->gameObject().GetComponent<Button>();
    // One click runs both bindings. They must reach the Target in the copy, which is why the
    // original's count is still 0 at the end.
    ASSERT_TRUE(copyBtn->Click());
    EXPECT_EQ(copy->GetComponent<Target>()->hits, 1);
    EXPECT_EQ(copy->GetComponent<Target>()->last, "level 3");
    EXPECT_EQ(target->hits, 0);
}

}  // namespace

namespace {

TEST_F(UiTest, AWidgetMovesToAnotherWidgetsPlace) {
    // Slots in one panel, a row made under another (scaled) parent, moved onto slot 1.
    GameObject* slots = UiFactory::Widget(canvas->transform(), "Slots", {0, 1}, {100, -100}, {300, 400});
    UiFactory::Widget(slots->transform(), "Slot0", {0.5f, 1}, {0, -50}, {10, 10});
    GameObject* slot1 = UiFactory::Widget(slots->transform(), "Slot1", {0.5f, 1}, {0, -150}, {10, 10});
    GameObject* list = UiFactory::Widget(canvas->transform(), "List", {0.5f, 0.5f}, {200, 0}, {400, 400});
    // The row's parent is at half scale and elsewhere on the canvas, so copying Slot1's
    // anchoredPosition would not land on the slot. The move has to go through canvas coordinates.
    list->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* row = UiFactory::Panel(list->transform(), "Row", {0.5f, 0.5f}, {0, 0}, {280, 60}, Color::White());
    auto* rt = row->GetComponent<RectTransform>();
    Vec2 target = slot1->GetComponent<RectTransform>()->PivotCanvasPosition();
    EXPECT_FLOAT_EQ(target.x, 100 + 150);
    EXPECT_FLOAT_EQ(target.y, 620 - 150);
    rt->SetPivotCanvasPosition(target);
    Vec2 now = rt->PivotCanvasPosition();
    EXPECT_NEAR(now.x, target.x, 1e-3f);
    EXPECT_NEAR(now.y, target.y, 1e-3f);
    // 280 * 0.5 = 140: the move changes the place and leaves the size alone.
    EXPECT_NEAR(rt->CanvasRect().w, 140, 1e-3f) << "still scaled by its parent";
}

}  // namespace
