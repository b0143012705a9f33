#pragma once
// Text: a string drawn in DejaVu Sans inside its rectangle: size in canvas units, colour,
// alignment, word wrap, best fit, and an outline drawn under the glyphs (phone-game style).
// A text given at construction or through SetTextId is a message id: the widget shows it in the
// player's language and looks it up again when the language changes. SetText shows a text as it
// is (names, numbers); SetTextMaker shows a text put together by the caller, put together again
// when the language changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/systems/ui/Graphic.h"
#include "engine/systems/ui/UiAtlas.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string s, float size = 32) : fontSize(size), text_(std::move(s)), translate_(true) {
        raycastTarget = false;
    }

    void SetText(const std::string& s) {
        text_ = s;
        translate_ = false;
        maker_ = nullptr;
    }
    // Shows `msgid` in the player's language, following every change of language.
    void SetTextId(const std::string& msgid) {
        if (translate_ && !maker_ && text_ == msgid) return;  // already shown (and looked up)
        text_ = msgid;
        translate_ = true;
        maker_ = nullptr;
        shownGeneration_ = ~0u;
    }
    // Shows what `make` returns, made again whenever the language changes: texts put together
    // from translated parts, numbers in the language's grouping, names.
    void SetTextMaker(std::function<std::string()> make) {
        maker_ = std::move(make);
        translate_ = false;
        shownGeneration_ = ~0u;
    }
    // What the widget shows (in the current language).
    const std::string& GetText() const;
    // The message id it shows, or "" when it shows a text as given.
    const std::string& TextId() const;
    bool Translated() const { return translate_; }

    float fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.85f};
    float outlineWidth = 2;     // canvas units
    // Shrink (down to kSmallestFit of the size) until the text fits its rectangle. On for every
    // text: a label written for one language must fit in another's longer words as well.
    bool bestFit = true;
    static constexpr float kSmallestFit = 0.5f;  // of fontSize: best fit shrinks no further

    void Populate(UiDrawList& list, const Rect& r, float unit, float alpha) const override;

    struct Line {
        std::vector<uint32_t> codepoints;
        float width = 0;  // canvas units at `size`
    };
    // Lines of `text` at `size`, wrapped to `maxWidth` when maxWidth > 0.
    static std::vector<Line> Layout(const std::string& text, float size, FontStyle style, float maxWidth);
    // The text laid out in a box of `box` canvas units, as it is drawn there: at fontSize, or
    // shrunk under best fit; `size` the size it is drawn at, `extent` the widest line and the
    // height of the lines. Tests read it to find texts that leave their widgets.
    struct Fitted {
        float size = 0;
        std::vector<Line> lines;
        Vec2 extent{0};
    };
    Fitted FitIn(const Vec2& box) const;
    // Width and height of the text unwrapped, canvas units.
    Vec2 PreferredSize() const;
    static std::vector<uint32_t> DecodeUtf8(const std::string& s);

    static void Describe(ClassInfo<Text>& c);

private:
    std::string text_;
    bool translate_ = false;
    std::function<std::string()> maker_;
    mutable std::string shown_;
    mutable unsigned shownGeneration_ = ~0u;
};

}  // namespace eng
