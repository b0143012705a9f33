/*
 * Turns a string into glyph quads: GetText picks the string to show, DecodeUtf8 splits it into
 * code points, Layout breaks those into measured lines, FitIn shrinks the size until they fit, and
 * Populate places the quads. Layout and FitIn work in canvas units, and Populate converts to list
 * units through `unit`. Measuring and drawing must add the same advances and kerning, or aligned
 * lines would drift from their measured widths. The translated or assembled string is cached until
 * the translator's generation changes.
 */
#include "engine/systems/ui/Text.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/platform/Translator.h"

#include <cmath>

namespace eng {

// The lead byte tells the sequence length and each following byte adds six bits: C3 A9 gives 3,
// then 3 * 64 + 41 = 233, which is é. A byte that cannot lead a sequence becomes U+FFFD and
// decoding resumes at the next byte; a sequence cut off by the end of the string becomes one
// U+FFFD and ends the loop.
std::vector<uint32_t> Text::DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        uint32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { out.push_back(0xfffd); ++i; continue; }
        if (i + n > s.size()) { out.push_back(0xfffd); break; }
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Greedy wrapping, one word at a time. There is at least one line in the result, so an empty text
// still has the height of one line, and a trailing newline adds an empty line.
std::vector<Text::Line> Text::Layout(const std::string& text, float size, FontStyle style, float maxWidth) {
    auto& atlas = UiAtlas::Get();
    float k = size / UiAtlas::kBakeSize;
    std::vector<Line> lines(1);
    auto cps = DecodeUtf8(text);
    auto advance = [&](uint32_t cp, uint32_t prev) {
        return (atlas.GetGlyph(cp, style).advance + (prev ? atlas.Kerning(prev, cp, style) : 0)) * k;
    };
    size_t i = 0;
    while (i < cps.size()) {
        if (cps[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // One word (with the spaces before it). A hyphen inside a word ends a piece of it, so a
        // long compound ("GRATIS-MÜNZEN") may break after its hyphen as after a space.
        size_t j = i;
        while (j < cps.size() && cps[j] == ' ') ++j;
        const size_t wordStart = j;
        while (j < cps.size() && cps[j] != ' ' && cps[j] != '\n') {
            ++j;
            // A hyphen that opens the word does not split it, so "-5" stays whole.
            if (cps[j - 1] == '-' && j - 1 > wordStart && j < cps.size() && cps[j] != ' ' && cps[j] != '\n') break;
        }
        float w = 0;
        uint32_t prev = lines.back().codepoints.empty() ? 0 : lines.back().codepoints.back();
        for (size_t q = i; q < j; ++q) {
            w += advance(cps[q], prev);
            prev = cps[q];
        }
        Line& cur = lines.back();
        // The check for an empty line lets a word wider than maxWidth overflow a line of its own
        // instead of leaving a blank line before it. The 0.01 absorbs rounding in the summed
        // widths.
        if (maxWidth > 0 && !cur.codepoints.empty() && cur.width + w > maxWidth + 0.01f) {
            lines.emplace_back();
            while (i < j && cps[i] == ' ') ++i;  // the break eats the spaces
            // Measured again because the leading spaces are gone and the first glyph has no
            // neighbour to kern with.
            w = 0;
            prev = 0;
            for (size_t q = i; q < j; ++q) {
                w += advance(cps[q], prev);
                prev = cps[q];
            }
        }
        // Fetched anew: emplace_back may have moved the lines, which would leave `cur` dangling,
        // and after a break the last line is a different one.
        Line& line = lines.back();
        line.codepoints.insert(line.codepoints.end(), cps.begin() + i, cps.begin() + j);
        line.width += w;
        i = j;
    }
    return lines;
}

const std::string& Text::GetText() const {
    if (!translate_ && !maker_) return text_;
    // The setters store ~0u to mark the cache stale. The maker runs here, on the first read after
    // that or after a language change, so other changes in what it reads do not show until
    // SetTextMaker is called again.
    if (shownGeneration_ != Translator::Generation()) {
        shown_ = maker_ ? maker_() : Translator::Translate(text_);
        shownGeneration_ = Translator::Generation();
    }
    return shown_;
}

const std::string& Text::TextId() const {
    // Static so that the returned reference outlives the call.
    static const std::string none;
    return translate_ ? text_ : none;
}

Vec2 Text::PreferredSize() const {
    auto lines = Layout(GetText(), fontSize, fontStyle, 0);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    auto& a = UiAtlas::Get();
    float lh = (a.Ascent(fontStyle) - a.Descent(fontStyle) + a.LineGap(fontStyle)) * fontSize / UiAtlas::kBakeSize;
    return {w, lh * lineSpacing * lines.size()};
}

// Each try wraps the text afresh, as a smaller size may put more words on a line. From 32 the
// sizes run 28.8, 25.9 and so on, and the seventh step is held at the floor of 16, so eight tries
// are enough to reach it. Text may still exceed the box at that floor, or at once when bestFit is
// off.
Text::Fitted Text::FitIn(const Vec2& box) const {
    auto& atlas = UiAtlas::Get();
    const float lineH = (atlas.Ascent(fontStyle) - atlas.Descent(fontStyle) + atlas.LineGap(fontStyle)) / UiAtlas::kBakeSize;
    const float maxW = wrap ? box.x : 0;
    Fitted f;
    f.size = fontSize;
    auto layOut = [&] {
        f.lines = Layout(GetText(), f.size, fontStyle, maxW);
        float widest = 0;
        for (auto& l : f.lines) widest = std::max(widest, l.width);
        f.extent = {widest, lineH * f.size * lineSpacing * f.lines.size()};
    };
    layOut();
    if (!bestFit) return f;
    const float smallest = fontSize * kSmallestFit;
    for (int tries = 0; tries < 8; ++tries) {
        if ((f.extent.x <= box.x + 0.01f && f.extent.y <= box.y + 0.01f) || f.size <= smallest) break;
        f.size = std::max(smallest, f.size * 0.9f);
        layOut();
    }
    return f;
}

void Text::Populate(UiDrawList& list, const Rect& r, float unit, float alpha) const {
    Color c = EffectiveColor(alpha);
    const std::string& text = GetText();
    if (c.a <= 0.001f || text.empty()) return;
    auto& atlas = UiAtlas::Get();
    Fitted fit = FitIn({r.w / unit, r.h / unit});
    const float size = fit.size;
    const std::vector<Line>& lines = fit.lines;
    float lineH = (atlas.Ascent(fontStyle) - atlas.Descent(fontStyle) + atlas.LineGap(fontStyle)) / UiAtlas::kBakeSize;
    float px = size * unit;                         // glyph height in list units
    float k = px / UiAtlas::kBakeSize;              // list units per atlas pixel
    float lh = lineH * px * lineSpacing;
    float total = lh * lines.size();
    // Relies on TextAnchor listing its rows from the top with three columns each: MiddleRight is
    // 5, giving column 2 and row 1.
    int col = int(alignment) % 3, row = int(alignment) / 3;
    // Top of the first line.
    float top = row == 0 ? r.YMax() : row == 1 ? r.y + (r.h + total) * 0.5f : r.y + total;
    float ascent = atlas.Ascent(fontStyle) * k;
    uint32_t fill = UiDrawList::Pack(c);
    // Scaled by the text's alpha so that the outline fades along with the fill.
    Color oc{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
    uint32_t outlineCol = UiDrawList::Pack(oc);
    // Outline: the same quad read at a lower threshold, under the glyph's fill.
    float outlineThreshold = 0.5f - std::min(0.45f, outlineWidth * unit / k * UiAtlas::kValuePerPixel);
    const bool outlined = outline && oc.a > 0.001f;
    float baseline = top - ascent;
    for (auto& line : lines) {
        float w = line.width * unit;
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.XMax() - w;
        uint32_t prev = 0;
        for (uint32_t cp : line.codepoints) {
            const Glyph& g = atlas.GetGlyph(cp, fontStyle);
            if (prev) x += atlas.Kerning(prev, cp, fontStyle) * k;
            if (g.w > 0 && cp != ' ') {
                // yoff runs downward from the baseline to the glyph's top, so yoff + h reaches its
                // bottom edge, the corner the rectangle starts from.
                Rect q{x + g.xoff * k, baseline - (g.yoff + g.h) * k, g.w * k, g.h * k};
                if (outlined) list.AddOutlinedRect(q, g.uv, fill, 0.5f, outlineCol, outlineThreshold);
                else list.AddRect(q, g.uv, fill, 0.5f);
            }
            // Outside the test above, so that spaces and glyphs without a picture still move the
            // pen.
            x += g.advance * k;
            prev = cp;
        }
        baseline -= lh;
    }
}

void Text::Describe(ClassInfo<Text>& c) {
    c.Base<Graphic>();
    c.Field("text", &Text::text_);
    c.Field("fontSize", &Text::fontSize);
    c.Field("outline", &Text::outline);
}

}  // namespace eng
