// What the canvas pass draws: shown widgets only, outlines under glyphs, fills, fades, clipping.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/UiAtlas.h"
#include "engine/systems/ui/UiFactory.h"
#include "engine/systems/ui/UiPass.h"

using namespace eng;

namespace {

// Each test gets its own engine, an empty scene and one canvas on a 1280x720 screen. Expected
// positions in the tests are plain pixels from the bottom-left corner, so a widget anchored at
// {0.5, 0.5} with no offset is centred on (640, 360).
class UiDrawTest : public ::testing::Test {
protected:
    // The order matters: the screen has its size before the canvas is built, and the scene is
    // loaded before Active() is asked for it. The scene's builder is empty, so the canvas holds
    // only what a test adds.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        engine.Scenes().SetBuildList({{"d", [](Scene&) {}}});
        engine.Scenes().LoadNow(0);
        canvas = UiFactory::Canvas(*engine.Scenes().Active(), "Canvas");
    }
    // Runs the pass into a fresh list on every call, so two calls around a change can be compared
    // and nothing is left over from the earlier one.
    UiDrawList Draw() {
        UiDrawList l;
        UiPass::Run(*canvas->GetComponent<Canvas>(), &l, nullptr);
        return l;
    }
    Engine engine;
    GameObject* canvas = nullptr;
};

TEST_F(UiDrawTest, OnlyShownWidgetsDrawAndFadesMultiplyAlpha) {
    GameObject* a = UiFactory::Panel(canvas->transform(), "A", {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 0, 0, 1}, "");
    GameObject* b = UiFactory::Panel(a->transform(), "B", {0.5f, 0.5f}, {0, 0}, {50, 50}, {0, 1, 0, 1}, "");
    // Two plain panels at four vertices each.
    EXPECT_EQ(Draw().vertices.size(), 8u);
    b->SetActive(false);
    EXPECT_EQ(Draw().vertices.size(), 4u);
    b->SetActive(true);
    a->AddComponent<CanvasGroup>()->alpha = 0.5f;
    UiDrawList l = Draw();
    ASSERT_EQ(l.vertices.size(), 8u);
    // A parent is drawn before its children, so vertices 0 to 3 are A's and vertex 4 is B's first.
    // Alpha sits in the top byte: 1 * 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(l.vertices[4].color >> 24, 128u) << "the child fades with its group";
    a->GetComponent<CanvasGroup>()->alpha = 0;
    // At zero alpha the group's quads are left out altogether, not emitted as transparent ones.
    EXPECT_TRUE(Draw().Empty());
}

TEST_F(UiDrawTest, OutlinedTextDrawsEachGlyphOnceWithItsOutline) {
    GameObject* t = UiFactory::Label(canvas->transform(), "T", "Go!", 40, {0.5f, 0.5f}, {0, 0}, {300, 80});
    auto* text = t->GetComponent<Text>();
    text->outline = false;
    size_t plain = Draw().vertices.size();
    EXPECT_EQ(plain, 3u * 4) << "one quad per visible glyph";
    // The loop's reference to the member keeps the whole temporary draw list alive until the loop
    // ends.
    for (auto& v : Draw().vertices) EXPECT_EQ(v.outlineColor >> 24, 0u) << "no outline";
    text->outline = true;
    text->outlineColor = {0, 0, 0, 1};
    UiDrawList l = Draw();
    ASSERT_EQ(l.vertices.size(), plain) << "one quad per glyph, outlined or not";
    for (auto& v : l.vertices) {
        EXPECT_EQ(v.outlineColor, UiDrawList::Pack({0, 0, 0, 1}));
        EXPECT_LT(v.outlineThreshold, v.threshold) << "the outline reaches further out than the fill";
    }
    // Alignment: left-aligned text starts at the rectangle's left edge.
    text->alignment = TextAnchor::MiddleLeft;
    text->outline = false;
    l = Draw();
    // The 300-wide box centred on 640 starts at x = 490. The tolerance of 4 leaves room for the
    // first letter's side bearing.
    Rect r = t->GetComponent<RectTransform>()->ScreenRect();
    // The glyph quad carries the distance field's 8-pixel margin around the ink.
    EXPECT_NEAR(l.vertices[0].position.x + UiAtlas::kSpread, r.x, 4);
}

TEST_F(UiDrawTest, FilledImagesShowTheirShare) {
    GameObject* bar = UiFactory::Panel(canvas->transform(), "Nitro", {0, 0}, {0, 0}, {200, 20}, Color::White(), "");
    auto* img = bar->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->fillAmount = 0.25f;
    UiDrawList l = Draw();
    ASSERT_EQ(l.vertices.size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad, so their x distance is the drawn width:
    // 0.25 * 200 = 50.
    EXPECT_FLOAT_EQ(l.vertices[2].position.x - l.vertices[0].position.x, 50);
    img->fillAmount = 0;
    EXPECT_TRUE(Draw().Empty());
    // Radial: a fan; more of it for a larger share.
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.25f;
    size_t quarter = Draw().vertices.size();
    img->fillAmount = 1;
    EXPECT_GT(Draw().vertices.size(), quarter * 3);
}

TEST_F(UiDrawTest, MaskClipsChildrenForDrawingAndPointers) {
    GameObject* view = UiFactory::Panel(canvas->transform(), "View", {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White(), "");
    view->AddComponent<RectMask>();
    // The view spans y 260 to 460. The row is centred at 360 + 150 = 510 and 120 tall, so it spans
    // 450 to 570 and only its lowest 10 pixels lie inside the view.
    GameObject* b = UiFactory::Button(view->transform(), "Row", "", {0.5f, 0.5f}, {0, 150}, {180, 120});
    int clicks = 0;
    b->GetComponent<Button>()->onClick.Connect([&] { ++clicks; });
    UiDrawList l = Draw();
    ASSERT_FALSE(l.commands.empty());
    // The row is drawn after its parent, so the last command is the row's and carries the mask's
    // clip.
    EXPECT_FLOAT_EQ(l.commands.back().clip.YMax(), 460) << "children clipped to the view's top";
    // The part of the row above the view takes no pointer; the part inside does.
    EventSystem::Get().PointerDown(1, {640, 480});
    EventSystem::Get().PointerUp(1, {640, 480});
    EXPECT_EQ(clicks, 0);
    // y = 450 is both inside the view and exactly on the row's lower edge, which still counts as a
    // hit.
    EventSystem::Get().PointerDown(1, {640, 450});
    EventSystem::Get().PointerUp(1, {640, 450});
    EXPECT_EQ(clicks, 1);
}

// A held control (a gas pedal) that knows when a finger slides off and back on.
class Pedal : public Component, public PointerHandler {
public:
    // Counts rather than flags, so an event delivered twice fails the test too.
    int enters = 0, exits = 0, downs = 0, ups = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnPointerEnter(const PointerEventData&) override { ++enters; }
    void OnPointerExit(const PointerEventData&) override { ++exits; }
};

TEST_F(UiDrawTest, HeldControlSeesTheFingerSlideOffAndBack) {
    GameObject* g = UiFactory::Panel(canvas->transform(), "Gas", {1, 0}, {-100, 100}, {160, 160}, Color::White());
    auto* pedal = g->AddComponent<Pedal>();
    Vec2 c = g->GetComponent<RectTransform>()->ScreenRect().Center();
    auto& es = EventSystem::Get();
    es.PointerDown(9, c);
    // The pedal reaches 80 from its centre, so an offset of 300 is well outside and one of 5 is
    // inside. All four calls use pointer id 9, which makes them one finger's press.
    es.PointerMove(9, c + Vec2(300, 300));  // off
    es.PointerMove(9, c + Vec2(5, 5));      // back on
    es.PointerUp(9, c);
    EXPECT_EQ(pedal->downs, 1);
    EXPECT_EQ(pedal->exits, 1);
    // Only the return counts as an enter; the press itself does not raise one.
    EXPECT_EQ(pedal->enters, 1);
    EXPECT_EQ(pedal->ups, 1);
}

}  // namespace

namespace {

TEST_F(UiDrawTest, NegativeScaleMirrorsAnIconInPlace) {
    GameObject* left = UiFactory::Panel(canvas->transform(), "Left", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White(), "arrow");
    UiDrawList normal = Draw();
    left->transform().SetLocalScale({-1, 1, 1});
    UiDrawList mirrored = Draw();
    ASSERT_EQ(normal.vertices.size(), 4u);
    ASSERT_EQ(mirrored.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Corner i must stay where it was: the pass keeps the quad's corners in place and
        // exchanges the u coordinates instead, so a scale of -1 does not reorder the vertices.
        EXPECT_EQ(mirrored.vertices[i].position, normal.vertices[i].position) << "same place";
        EXPECT_NE(mirrored.vertices[i].uv.x, normal.vertices[i].uv.x) << "the picture turned round";
    }
    int clicks = 0;
    left->AddComponent<Button>()->onClick.Connect([&] { ++clicks; });
    EventSystem::Get().PointerDown(1, {640, 360});
    EventSystem::Get().PointerUp(1, {640, 360});
    EXPECT_EQ(clicks, 1) << "a mirrored button still takes clicks";
    Rect r = left->GetComponent<RectTransform>()->ScreenRect();
    // 640 - 50 = 590. The rectangle keeps a positive width under the negative scale.
    EXPECT_FLOAT_EQ(r.x, 590);
    EXPECT_FLOAT_EQ(r.w, 100);
}

}  // namespace

// Plain rectangles and the middle of a rounded panel are solid (the backend draws them with their
// colour alone, no atlas); corners, edges and glyphs read the atlas.
TEST_F(UiDrawTest, SolidPartsComeInCommandsOfTheirOwn) {
    // Counts quads by their indices, six to a quad (two triangles), so the result does not depend
    // on how many quads the pass gathers into one command.
    auto solidQuads = [](const UiDrawList& l, bool solid) {
        size_t n = 0;
        for (const UiCommand& c : l.commands)
            if (c.solid == solid) n += c.indexCount / 6;
        return n;
    };
    // The expected numbers are quads. A rounded box has one solid middle and 4 corners + 4 edges =
    // 8 atlas quads; with its shadow that makes 2 and 16, and the label "Go" adds one atlas quad
    // per letter.
    struct Case {
        const char* sprite;
        bool label;
        size_t solid, atlas;
    } cases[] = {
        {"", false, 1, 0},                  // a plain panel
        {"rounded", false, 2, 16},          // its shadow and itself: each a middle, corners, edges
        {"rounded", true, 2, 16 + 2},       // and a two-letter label on it
        {"star", false, 0, 1},              // an icon is all edge
    };
    for (auto& c : cases) {
        GameObject* p = UiFactory::Panel(canvas->transform(), "P", {0.5f, 0.5f}, {0, 0}, {300, 200}, {1, 0, 0, 1}, c.sprite);
        if (c.label) UiFactory::Label(p->transform(), "L", "Go", 40, {0.5f, 0.5f}, {0, 0}, {200, 80})->GetComponent<Text>()->outline = false;
        UiDrawList l = Draw();
        EXPECT_EQ(solidQuads(l, true), c.solid) << c.sprite << c.label;
        EXPECT_EQ(solidQuads(l, false), c.atlas) << c.sprite << c.label;
        // The panel's own middle is drawn in its colour.
        bool red = false;
        // Looks at the first vertex of each solid command only, so the panel's middle has to begin
        // a command. The shadow's middle is solid as well, hence a match in one command is enough.
        for (const UiCommand& cmd : l.commands)
            if (cmd.solid) red = red || l.vertices[l.indices[cmd.firstIndex]].color == UiDrawList::Pack({1, 0, 0, 1});
        EXPECT_EQ(red, c.solid > 0) << c.sprite;
        // The canvas is shared by all cases; a panel left on it would add its quads to the next
        // case's counts.
        DestroyImmediate(p);
    }
}
