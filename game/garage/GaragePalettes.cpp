/*
 * Reads the garage colours from JSON and checks them on the way in. Load fetches the text and
 * hands it to Parse, which reads the four palettes, the two default colours and the optional
 * numbers in turn, stopping at the first failure. A DataReader carries the path and the error text
 * through all the helpers.
 */
#include "game/garage/GaragePalettes.h"

#include <cmath>

#include "game/state/ContentFolder.h"
#include "game/state/DataReader.h"

namespace game {

using nlohmann::json;

namespace {

const char* kColour = "a colour: [r, g, b] or [r, g, b, a], each from 0 to 1";

bool ReadColor(DataReader& r, const json& j, const std::string& field, eng::Color& out) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return r.Fail(field, kColour);
    // Alpha starts at 1, so [0.5, 0, 0] becomes an opaque dark red.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return r.Fail(field, kColour);
        const double d = j[i].get<double>();
        // NaN compares false with both limits, so the range tests alone would let it through.
        if (!std::isfinite(d) || d < 0 || d > 1) return r.Fail(field, kColour);
        c[i] = float(d);
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Appends to `out`, so the caller passes an empty list. A bad colour is reported by its index,
// such as body[3] for the fourth.
bool ReadPalette(DataReader& r, const json& doc, const char* key, std::vector<eng::Color>& out) {
    const std::string expected = "an array of at least " + std::to_string(GaragePalettes::kMinEntries) + " colours";
    const json* list = r.Required(doc, key, key, expected);
    if (!list || !r.List(*list, key, GaragePalettes::kMinEntries, GaragePalettes::kMaxEntries, "colours")) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        eng::Color c;
        if (!ReadColor(r, (*list)[i], std::string(key) + "[" + std::to_string(i) + "]", c)) return false;
        out.push_back(c);
    }
    return true;
}

}  // namespace

bool GaragePalettes::Parse(const std::string& text, const std::string& path, GaragePalettes& out, std::string& error) {
    DataReader r(path, error);
    json doc;
    if (!r.Document(text, kMaxFileBytes, doc)) return false;
    // Filled separately and moved to `out` at the very end, so a failed parse leaves the caller's
    // palettes as they were.
    GaragePalettes p;
    if (!ReadPalette(r, doc, "body", p.body) || !ReadPalette(r, doc, "rim", p.rim) ||
        !ReadPalette(r, doc, "smoke", p.smoke) || !ReadPalette(r, doc, "glass", p.glass))
        return false;
    const json* rim = r.Required(doc, "defaultRim", "defaultRim", kColour);
    if (!rim || !ReadColor(r, *rim, "defaultRim", p.defaultRim)) return false;
    const json* glass = r.Required(doc, "defaultGlass", "defaultGlass", kColour);
    if (!glass || !ReadColor(r, *glass, "defaultGlass", p.defaultGlass)) return false;
    // When the key is absent the member's default stays: 1 here, and 360 for wheelSpeed below.
    if (const json* l = DataReader::Optional(doc, "lerpTime")) {
        if (!r.Number(*l, "lerpTime", p.lerpTime, 0, kMaxLerpTime)) return false;
        // Zero needs its own test because the range above begins there; at a rate of 0 the easing
        // would cover none of the way.
        if (p.lerpTime <= 0) return r.Fail("lerpTime", "a number above 0 (the easing rate)");
    }
    // Negative speeds are accepted and spin the wheels the other way.
    if (const json* w = DataReader::Optional(doc, "wheelSpeed"))
        if (!r.Number(*w, "wheelSpeed", p.wheelSpeed, -kMaxWheelSpeed, kMaxWheelSpeed)) return false;
    out = std::move(p);
    return true;
}

bool GaragePalettes::Load(const std::string& path, GaragePalettes& out, std::string& error) {
    std::string text;
    // Parse runs only if the file was read; either failure returns false with `out` unchanged.
    return DataReader::ReadFile(path, kMaxFileBytes, text, error) && Parse(text, path, out, error);
}

std::string GaragePalettes::DefaultPath() {
    return content::Path("garage/palettes.json");
}

}  // namespace game
