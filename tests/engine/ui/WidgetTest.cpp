// Toggles, scrollbars, scroll views, input fields, the toast and text layout, headless.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/TextEntry.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/ScrollRect.h"
#include "engine/systems/ui/Toast.h"
#include "engine/systems/ui/Toggle.h"
#include "engine/systems/ui/UiFactory.h"

using namespace eng;

namespace {

// Supplies an engine, an empty scene and a canvas at 1280x720 for the widget tests. Several
// widgets update in the frame loop, so the tests call engine.Frame where a result appears only
// after an update.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        engine.Scenes().SetBuildList({{"w", [](Scene&) {}}});
        engine.Scenes().LoadNow(0);
        scene = engine.Scenes().Active();
        canvas = UiFactory::Canvas(*scene, "Canvas");
    }
    Engine engine;
    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, ToggleFlipsAndShowsItsCheckmark) {
    GameObject* t = UiFactory::Panel(canvas->transform(), "Sound", {0.5f, 0.5f}, {0, 0}, {80, 80}, Color::White());
    GameObject* mark = UiFactory::Panel(t->transform(), "Check", {0.5f, 0.5f}, {0, 0}, {60, 60}, Color::Black(), "check");
    auto* toggle = t->AddComponent<Toggle>();
    toggle->graphic = mark->GetComponent<Image>();
    std::vector<bool> seen;
    toggle->onValueChanged.Connect([&](bool v) { seen.push_back(v); });
    // The first frame brings the checkmark in line with the toggle's initial off state. The panel
    // itself was created visible.
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(mark->ActiveSelf());
    EventSystem::Get().PointerDown(1, {640, 360});
    EventSystem::Get().PointerUp(1, {640, 360});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(EventSystem::ClickObject(*t));
    EXPECT_FALSE(toggle->IsOn());
    // The second argument suppresses the callback, so seen holds just the two clicks: true from
    // the tap, then false from ClickObject.
    toggle->SetIsOn(true, false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ScrollViewDragsWithinItsBounds) {
    // A 300x400 view over 300x1000 of content.
    GameObject* view = UiFactory::Panel(canvas->transform(), "List", {0.5f, 0.5f}, {0, 0}, {300, 400}, Color::White(), "");
    view->AddComponent<RectMask>();
    // Anchored by its top edge, so the content starts level with the view's top and the 600 units
    // that do not fit hang below it.
    GameObject* content = UiFactory::Widget(view->transform(), "Content", {0.5f, 1}, {0, 0}, {300, 1000});
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = content->GetComponent<RectTransform>();
    GameObject* bar = UiFactory::Panel(canvas->transform(), "Bar", {1, 0.5f}, {-20, 0}, {30, 400}, Color::White(), "");
    GameObject* handle = UiFactory::Panel(bar->transform(), "Handle", {0.5f, 0.5f}, {0, 0}, {30, 30}, Color::Black(), "");
    auto* sb = bar->AddComponent<Scrollbar>();
    sb->handleRect = handle->GetComponent<RectTransform>();
    sr->verticalScrollbar = sb;
    engine.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(sr->VerticalNormalizedPosition(), 1) << "starts at the top";
    // The handle's share is the visible part of the content: 400 / 1000 = 0.4.
    EXPECT_NEAR(sb->size, 0.4f, 1e-4f);

    auto& es = EventSystem::Get();
    // Drag up by 300 px: content moves up 300 of its 600 scrollable units.
    es.PointerDown(4, {640, 300});
    es.PointerMove(4, {640, 450});
    es.PointerMove(4, {640, 600});
    es.PointerUp(4, {640, 600});
    // 1 is the top and 0 the bottom, so 300 of 600 gives 0.5. The whole distance from the press
    // counts: if a drag threshold were subtracted from it, this would not come out at a half.
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 0.5f, 1e-3f);
    // The scrollbar picks up the view's position during a frame, so it is read only after one. In
    // the other direction, further down, SetValue moves the view at once.
    engine.Frame(1 / 60.f);
    EXPECT_NEAR(sb->Value(), 0.5f, 1e-3f) << "the scrollbar follows the view";

    // Far past the end: clamped at the bottom.
    sr->ScrollBy({0, 5000});
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 0, 1e-3f);
    Rect c = content->GetComponent<RectTransform>()->CanvasRect();
    Rect v = view->GetComponent<RectTransform>()->CanvasRect();
    // At the bottom the lower edges of content and view meet, which checks the real layout and not
    // just the reported number.
    EXPECT_NEAR(c.y, v.y, 1e-3f);

    // The scrollbar drives the view.
    sb->SetValue(1);
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(WidgetTest, ButtonInsideScrollViewDoesNotClickWhenDragged) {
    GameObject* view = UiFactory::Panel(canvas->transform(), "List", {0.5f, 0.5f}, {0, 0}, {300, 400}, Color::White(), "");
    GameObject* content = UiFactory::Widget(view->transform(), "Content", {0.5f, 1}, {0, 0}, {300, 1000});
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = content->GetComponent<RectTransform>();
    GameObject* b = UiFactory::Button(content->transform(), "Row", "Level 1", {0.5f, 1}, {0, -100}, {280, 120});
    int clicks = 0;
    b->GetComponent<Button>()->onClick.Connect([&] { ++clicks; });
    // The row covers y 340 to 460, so its centre is at y 400. A drag of 40 ends at 440, still on
    // the row: the click is lost because of the drag, not because the finger left the button.
    Vec2 at = b->GetComponent<RectTransform>()->ScreenRect().Center();
    auto& es = EventSystem::Get();
    es.PointerDown(1, at);
    es.PointerMove(1, at + Vec2(0, 40));
    es.PointerUp(1, at + Vec2(0, 40));
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(sr->VerticalNormalizedPosition(), 1);
    // Measured again because the row moved along with the content.
    at = b->GetComponent<RectTransform>()->ScreenRect().Center();
    es.PointerDown(1, at);
    es.PointerUp(1, at);
    EXPECT_EQ(clicks, 1);
}

// One run of typing: each string goes in by its own InsertText call. A limit of 0 means no limit.
struct LimitCase {
    int limit;
    std::vector<std::string> typed;
    std::string expected;
};

class InputFieldLimit : public WidgetTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputFieldLimit, TypingStopsAtTheLimit) {
    GameObject* f = UiFactory::Panel(canvas->transform(), "Name", {0.5f, 0.5f}, {0, 0}, {300, 60}, Color::White());
    GameObject* label = UiFactory::Label(f->transform(), "Text", "", 28, {0.5f, 0.5f}, {0, 0}, {300, 60});
    GameObject* hint = UiFactory::Label(f->transform(), "Placeholder", "Your name", 28, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto* field = f->AddComponent<InputField>();
    field->textComponent = label->GetComponent<Text>();
    field->placeholder = hint->GetComponent<Text>();
    field->characterLimit = GetParam().limit;
    int changes = 0;
    field->onValueChanged.Connect([&](const std::string&) { ++changes; });
    // The placeholder is shown or hidden during a frame, so one is run before each check of it.
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(hint->ActiveSelf());
    for (auto& s : GetParam().typed) field->InsertText(s);
    EXPECT_EQ(field->GetText(), GetParam().expected);
    // Only asks for at least one change, because input refused at the limit need not report any.
    EXPECT_GT(changes, 0);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), GetParam().expected);
}

// The accented case is 3 characters in 5 bytes, so a byte count would cut it short. In the last
// case the newline is dropped before the limit applies: if it used up one of the 4 places, the
// result would be "abc".
INSTANTIATE_TEST_SUITE_P(Limits, InputFieldLimit, ::testing::Values(
    LimitCase{5, {"Quill", "haven"}, "Quill"},
    LimitCase{0, {"Quill", "haven"}, "Quillhaven"},
    LimitCase{3, {"\xC3\xA9t\xC3\xA9", "s"}, "\xC3\xA9t\xC3\xA9"},   // characters, not bytes
    LimitCase{4, {"ab\ncd"}, "abcd"}));                             // no control characters

// Typed text comes from the input floor: a focused field opens text entry and takes the frame's
// edits in order; an unfocused one opens nothing and types nothing.
TEST_F(WidgetTest, AFocusedInputFieldTakesTheTypedEditsOfTheFrame) {
    GameObject* f = UiFactory::Panel(canvas->transform(), "Name", {0.5f, 0.5f}, {0, 0}, {300, 60}, Color::White());
    auto* field = f->AddComponent<InputField>();
    // A list and not a single string, so a second end-of-edit report would be noticed.
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& s) { ended.push_back(s); });
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(TextEntry::Active());
    TextEntry::Push({TextEntry::EditKind::Insert, "lost"});  // nobody asked for text
    EventSystem::Get().PointerDown(1, {640, 360});
    EventSystem::Get().PointerUp(1, {640, 360});
    // The tap selects the field, and the frame after it opens text entry.
    engine.Frame(1 / 60.f);
    ASSERT_TRUE(TextEntry::Active());
    using K = TextEntry::EditKind;
    // The text goes "Ab", then a composition "c" that is not part of it yet. The first backspace
    // leaves the text alone, the accented letter commits and makes 3 characters, the second
    // backspace removes that letter whole, and "d" gives "Abd".
    for (const TextEntry::Edit& e : {TextEntry::Edit{K::Insert, "Ab"}, {K::Compose, "c"}, {K::Backspace, ""},
                                     {K::Insert, "\xC3\xA9"}, {K::Backspace, ""}, {K::Insert, "d"}})
        TextEntry::Push(e);
    engine.Frame(1 / 60.f);
    // Backspace during a composition belongs to the input method; the committed text ends it.
    EXPECT_EQ(field->GetText(), "Abd");
    EXPECT_TRUE(field->Composition().empty());
    TextEntry::Push({K::Submit, ""});
    // Queued behind the submit in the same frame. The edit is over by then, so this text must be
    // dropped.
    TextEntry::Push({K::Insert, "after"});
    engine.Frame(1 / 60.f);
    EXPECT_EQ(field->GetText(), "Abd");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TextEntry::Active());
    // Return ends the edit once: losing focus through it reports nothing more.
    EXPECT_EQ(ended, std::vector<std::string>{"Abd"});
    engine.Frame(1 / 60.f);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(WidgetTest, InputFieldBackspaceRemovesWholeCharacters) {
    GameObject* f = UiFactory::Panel(canvas->transform(), "Name", {0.5f, 0.5f}, {0, 0}, {300, 60}, Color::White());
    auto* field = f->AddComponent<InputField>();
    // The euro sign takes three bytes in UTF-8. Removing just the last one would leave a broken
    // sequence behind the "a".
    field->InsertText("a\xE2\x82\xAC");  // a€
    field->Backspace();
    EXPECT_EQ(field->GetText(), "a");
    // Clicking selects it; submitting ends the edit.
    std::string ended;
    field->onEndEdit.Connect([&](const std::string& s) { ended = s; });
    EventSystem::Get().PointerDown(1, {640, 360});
    EventSystem::Get().PointerUp(1, {640, 360});
    EXPECT_TRUE(field->IsFocused());
    field->Submit();
    EXPECT_EQ(ended, "a");
    EXPECT_FALSE(field->IsFocused());
    // Clicking away from a field (no Return) still ends its edit.
    field->InsertText("b");
    EventSystem::Get().PointerDown(1, {640, 360});
    EventSystem::Get().PointerUp(1, {640, 360});
    engine.Frame(1 / 60.f);
    // Clearing the selection stands for a click elsewhere. The frame before it lets the field take
    // focus, and the one after it lets the field notice the loss.
    EventSystem::Get().SetSelected(nullptr);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(ended, "ab");
}

TEST_F(WidgetTest, ToastShowsForAboutTwoSecondsEvenWhenPaused) {
    Toast::Show("Link copied");
    EXPECT_EQ(Toast::Current(), "Link copied");
    // The toast lives among the engine's persistent objects and not under this fixture's canvas,
    // so it is looked up there by its path.
    GameObject* text = engine.Scenes().Persistent().Find("Toast/ToastPanel/ToastText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Text>()->GetText(), "Link copied");
    // With time scale 0 the game clock stands still, so the toast has to count real time. It is
    // still up after 1.5 seconds and gone after 2.1.
    engine.GetClock().SetTimeScale(0);
    engine.RunFor(1.5);
    EXPECT_TRUE(Toast::IsShowing());
    engine.RunFor(0.6);
    EXPECT_FALSE(Toast::IsShowing());
    EXPECT_FALSE(text->ActiveInHierarchy());
    // A new one shows again and the toast never takes the pointer.
    Toast::Show("Again");
    EXPECT_EQ(Toast::Current(), "Again");
    // The fixture's canvas holds no widgets in this test, so a null target means the toast let the
    // pointer through.
    EXPECT_EQ(EventSystem::Get().RaycastTarget({640, 110}), nullptr);
}

TEST(TextLayout, WrapsAtWordsAndKeepsNewlines) {
    auto lines = Text::Layout("Stunt races over the sea", 32, FontStyle::Normal, 200);
    ASSERT_GE(lines.size(), 2u);
    // The extra half unit allows for rounding in the summed glyph widths.
    for (auto& l : lines) EXPECT_LE(l.width, 200.5f);
    // A width of 0 turns wrapping off, so the newline alone makes the second line. The width
    // measurements below rely on this to get a single line.
    EXPECT_EQ(Text::Layout("a\nb", 32, FontStyle::Normal, 0).size(), 2u);
    // Width scales with the size.
    float w32 = Text::Layout("Coins", 32, FontStyle::Normal, 0)[0].width;
    float w64 = Text::Layout("Coins", 64, FontStyle::Normal, 0)[0].width;
    EXPECT_GT(w32, 40);
    EXPECT_NEAR(w64, 2 * w32, 0.01f);
}

}  // namespace

#include "engine/systems/ui/UiAtlas.h"

namespace {

TEST(UiAtlasTest, GlyphsBakeWhenFirstAskedForAndStayPut) {
    auto& atlas = UiAtlas::Get();
    ASSERT_TRUE(atlas.FontLoaded());
    // The version has to be read before the glyph is first requested, since baking it is what
    // raises the number.
    uint64_t before = atlas.GetTexture().Version();
    const Glyph& euro = atlas.GetGlyph(0x20AC);  // not asked for by any other test
    EXPECT_GT(euro.advance, 10);
    EXPECT_GT(atlas.GetTexture().Version(), before) << "the new glyph reaches the texture";
    uint64_t after = atlas.GetTexture().Version();
    // The addresses are compared, not the contents: a glyph reference must stay valid and must not
    // be baked a second time on the next request.
    EXPECT_EQ(&atlas.GetGlyph(0x20AC), &euro) << "baked once";
    EXPECT_EQ(atlas.GetTexture().Version(), after);
    // A code point the font lacks draws as a box of the missing glyph, the same every time.
    const Glyph& none = atlas.GetGlyph(0xE000);
    // Two different code points from Unicode's private use area share one Glyph object, so missing
    // characters do not each take up space in the atlas.
    EXPECT_EQ(&none, &atlas.GetGlyph(0xE001));
    // Every icon of the set is in the atlas.
    for (const char* n : {"lock", "star", "arrow", "gear", "car", "coin", "pause", "rounded"})
        EXPECT_NE(atlas.Sprite(n), nullptr) << n;
}

}  // namespace
