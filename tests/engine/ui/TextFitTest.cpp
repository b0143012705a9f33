// Best fit and the overflow finder: a text too long for its rectangle shrinks until it fits (to
// half its size at most), the canvas pass draws it at the size the finder measures, a scaled
// widget draws its text at its scale, and the finder names every text still too big.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/ui/TextOverflow.h"
#include "engine/systems/ui/UiAtlas.h"
#include "engine/systems/ui/UiFactory.h"
#include "engine/systems/ui/UiPass.h"

using namespace eng;

namespace {

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        engine.Scenes().SetBuildList({{"t", [](Scene&) {}}});
        engine.Scenes().LoadNow(0);
        canvas = UiFactory::Canvas(*engine.Scenes().Active(), "Canvas");
    }
    Text* Label(const std::string& name, const std::string& s, float size, const Vec2& box, Transform* parent = nullptr) {
        return UiFactory::Label(parent ? *parent : canvas->transform(), name, s, size, {0.5f, 0.5f}, {0, 0}, box)
            ->GetComponent<Text>();
    }
    // The horizontal span of the drawn glyphs, canvas units (the canvas is at scale 1).
    std::pair<float, float> InkSpan() {
        UiDrawList l;
        UiPass::Run(*canvas->GetComponent<Canvas>(), &l, nullptr);
        float lo = 1e9f, hi = -1e9f;
        for (auto& v : l.vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return {lo, hi};
    }
    Engine engine;
    GameObject* canvas = nullptr;
};

TEST_F(TextFitTest, ALongTextShrinksUntilItFitsButNotBelowHalfItsSize) {
    struct Case {
        const char* text;
        float size, boxW, boxH;
        bool wrap, bestFit;
        bool shrinks, fits;
    } cases[] = {
        {"PLAY", 40, 300, 60, true, true, false, true},               // fits as it is
        {"EINSTELLUNGEN", 40, 260, 60, false, true, true, true},      // one long word, shrunk to fit
        {"EINSTELLUNGEN", 40, 260, 60, true, true, true, true},       // wrapping cannot break a word
        {"EINSTELLUNGEN", 40, 100, 60, false, true, true, false},     // half size is still too wide
        {"EINSTELLUNGEN", 40, 260, 60, false, false, false, false},   // best fit off: drawn too wide
        {"IM STORE BEWERTEN", 40, 260, 44, true, true, true, true},   // two lines would be too tall
        {"GRATIS-MÜNZEN", 40, 216, 84, true, true, false, true},      // breaks after its hyphen
        {"GRATIS-MÜNZEN", 40, 216, 84, false, true, true, true},      // unwrapped it must shrink
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(int(c.boxW)) + "x" + std::to_string(int(c.boxH)));
        Text t(c.text, c.size);
        t.wrap = c.wrap;
        t.bestFit = c.bestFit;
        const Text::Fitted f = t.FitIn({c.boxW, c.boxH});
        EXPECT_EQ(f.size < c.size, c.shrinks) << f.size;
        EXPECT_GE(f.size, c.size * Text::kSmallestFit);
        EXPECT_EQ(f.extent.x <= c.boxW && f.extent.y <= c.boxH, c.fits) << f.extent.x << "x" << f.extent.y;
        if (c.fits && c.shrinks) {
            // As large as fits: a tenth larger would not.
            Text bigger(c.text, f.size / 0.9f);
            bigger.wrap = c.wrap;
            bigger.bestFit = false;
            const Vec2 e = bigger.FitIn({c.boxW, c.boxH}).extent;
            EXPECT_TRUE(e.x > c.boxW || e.y > c.boxH);
        }
    }
}

TEST_F(TextFitTest, AWrappedLineBreaksAtSpacesAndAfterHyphensInsideWords) {
    auto lines = [](const std::string& s, float width) {
        std::vector<std::string> out;
        for (const Text::Line& l : Text::Layout(s, 40, FontStyle::Normal, width)) {
            std::string line;
            for (uint32_t cp : l.codepoints) line += cp < 0x80 ? char(cp) : '?';
            out.push_back(line);
        }
        return out;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(lines("FREE COINS", 150), (L{"FREE", "COINS"})) << "the break eats the space";
    EXPECT_EQ(lines("GRATIS-COINS", 200), (L{"GRATIS-", "COINS"})) << "the hyphen stays with the first part";
    EXPECT_EQ(lines("GRATIS-COINS", 2000), (L{"GRATIS-COINS"})) << "one line where it fits";
    EXPECT_EQ(lines("-3,000 -", 20), (L{"-3,000", "-"})) << "a leading minus is no break";
    EXPECT_EQ(lines("A - B", 20), (L{"A", "-", "B"}));
}

TEST_F(TextFitTest, TheGlyphsAreDrawnAtTheFittedSizeInsideTheBox) {
    Text* t = Label("T", "EINSTELLUNGEN", 40, {260, 60});
    t->wrap = false;
    t->outline = false;
    const Text::Fitted fit = t->FitIn({260, 60});
    // Each glyph's quad carries the distance field's spread beyond its ink on both sides.
    const float spread = UiAtlas::kSpread * fit.size / UiAtlas::kBakeSize;
    const auto [lo, hi] = InkSpan();
    EXPECT_GE(lo + spread, 640 - 130 - 1);
    EXPECT_LE(hi - spread, 640 + 130 + 1);
    // The measured line runs from the first glyph's pen position to the last one's advance;
    // the ink lies within it, short of it by the side bearings.
    EXPECT_LE(hi - lo - 2 * spread, fit.extent.x + 1);
    EXPECT_GE(hi - lo - 2 * spread, fit.extent.x - 10);
    t->bestFit = false;
    const auto [lo2, hi2] = InkSpan();
    EXPECT_GT(hi2 - lo2 - 2 * UiAtlas::kSpread, 262) << "unfitted, the same text leaves its box";
}

TEST_F(TextFitTest, AScaledWidgetDrawsItsTextAtItsScale) {
    GameObject* holder = UiFactory::Widget(canvas->transform(), "Holder", {0.5f, 0.5f}, {0, 0}, {800, 130});
    Text* t = Label("Title", "QUILLHAVEN", 104, {800, 130}, &holder->transform());
    t->bestFit = false;
    const auto [lo, hi] = InkSpan();
    holder->transform().SetLocalScale(Vec3(0.5f, 0.5f, 1));
    const auto [slo, shi] = InkSpan();
    EXPECT_NEAR(shi - slo, (hi - lo) * 0.5f, 2) << "glyphs shrink with the widget";
    EXPECT_NEAR((slo + shi) / 2, (lo + hi) / 2, 2) << "about the pivot";
    EXPECT_TRUE(TextOverflow::Check(*t, true).path.empty()) << "the text still fits its scaled box";
}

TEST_F(TextFitTest, TheFinderNamesEveryTextTooBigShownOrHidden) {
    GameObject* panel = UiFactory::Widget(canvas->transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    Label("Fits", "OK", 40, {200, 60}, &panel->transform());
    Text* wide = Label("Wide", "EINSTELLUNGEN", 40, {100, 60}, &panel->transform());
    wide->wrap = false;
    GameObject* hidden = UiFactory::Widget(panel->transform(), "Hidden", {0.5f, 0.5f}, {0, 0}, {600, 400});
    hidden->SetActive(false);
    Text* tall = Label("Tall", "ONE TWO THREE FOUR FIVE", 40, {120, 30}, &hidden->transform());
    Label("Empty", "", 40, {1, 1}, &hidden->transform());

    auto all = TextOverflow::Find(*canvas, true, true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, "Canvas/Panel/Wide");
    EXPECT_TRUE(all[0].wider);
    EXPECT_FLOAT_EQ(all[0].drawnSize, 20) << "tried down to half its size";
    EXPECT_EQ(all[1].path, "Canvas/Panel/Hidden/Tall");
    EXPECT_TRUE(all[1].taller);
    EXPECT_NE(all[1].Describe().find("too tall"), std::string::npos);

    EXPECT_EQ(TextOverflow::Find(*canvas, false, true).size(), 1u) << "only the shown ones";
    EXPECT_EQ(TextOverflow::Find(*canvas, true, false).size(), 1u) << "widths only";
    tall->SetText("FIVE");
    wide->SetText("GO");
    EXPECT_TRUE(TextOverflow::Find(*canvas, true, true).empty());
}

}  // namespace
