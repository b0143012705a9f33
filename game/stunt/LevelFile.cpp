/*
 * Turns the JSON text of a level into a LevelFile, refusing it at the first field that is missing,
 * of the wrong type or out of range. Load reads the file and hands the text to ParseFile, which
 * runs Parse and then compares the index with the file name. Parse alone makes no such comparison,
 * so it also suits text that has no level file name. The remaining functions map level indices to
 * paths in the content folder and look up which of those files exist.
 */
#include "game/stunt/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "game/state/Careers.h"
#include "game/state/ContentFolder.h"
#include "game/state/DataReader.h"

namespace game {

using nlohmann::json;

// Fills a local LevelFile and moves it to `out` only at the end, so a refused text leaves the
// caller's object as it was. Optional fields that are absent keep the defaults declared in the
// struct.
bool LevelFile::Parse(const std::string& text, const std::string& path, LevelFile& out, std::string& error) {
    DataReader r(path, error);
    json doc;
    if (!r.Document(text, kMaxFileBytes, doc, kMaxDepth)) return false;
    LevelFile lf;
    lf.path = path;

    // The index is range-checked as the number it is, before any conversion narrows it.
    auto idx = doc.find("index");
    // Unsigned values are compared as unsigned, since one above the int64_t range could turn
    // negative when converted. A number written as 3.0 is refused, because JSON parsing makes it a
    // float and not an integer.
    if (idx == doc.end() || !idx->is_number_integer() ||
        (idx->is_number_unsigned() ? idx->get<uint64_t>() >= uint64_t(careers::kLevelCount)
                                   : (idx->get<int64_t>() < 0 || idx->get<int64_t>() >= careers::kLevelCount)))
        return r.Fail("index", "an integer level index from 0 to " + std::to_string(careers::kLevelCount - 1));
    lf.index = int(idx->get<int64_t>());
    if (auto t = doc.find("title"); t != doc.end()) {
        if (!t->is_string()) return r.Fail("title", "a string");
        // The size is in bytes, so a letter such as "é" in UTF-8 counts as two towards the limit.
        if (t->get_ref<const std::string&>().size() > kMaxNameLength)
            return r.Fail("title", "a string of at most " + std::to_string(kMaxNameLength) + " characters");
        lf.title = t->get<std::string>();
    }
    if (auto d = doc.find("difficulty"); d != doc.end()) {
        if (!d->is_number() || d->get<double>() < 0 || d->get<double>() > 10)
            return r.Fail("difficulty", "a number from 0 to 10");
        lf.difficulty = d->get<float>();
    }
    if (auto s = doc.find("signature"); s != doc.end()) {
        auto name = s->is_object() ? s->find("name") : s->end();
        if (!s->is_object() || name == s->end() || !name->is_string())
            return r.Fail("signature", "an object with the set piece's name and its route point");
        if (!r.Name(*name, "signature.name", lf.signature, "the set piece's name")) return false;
        // The route has not been read yet, so this bound is only the largest a route may have; the
        // check against the real number of points follows once the route is parsed.
        if (auto at = s->find("route"); at != s->end())
            if (!r.Int(*at, "signature.route", lf.signatureRoute, 0, int(kMaxRoutePoints)))
                return r.Fail("signature.route", "a route point index");
    }
    if (auto l = doc.find("look"); l != doc.end())
        if (!r.Name(*l, "look", lf.look, "a look name")) return false;
    auto water = doc.find("water");
    if (water == doc.end()) return r.Fail("water", "a number (the water height)");
    if (!r.Number(*water, "water", lf.waterHeight, -kMaxCoordinate, kMaxCoordinate)) return false;

    auto start = doc.find("start");
    if (start == doc.end() || !start->is_object()) return r.Fail("start", "an object with position and rotation");
    auto sp = start->find("position");
    if (sp == start->end()) return r.Fail("start.position", "an array of 3 numbers");
    if (!r.Vec3(*sp, "start.position", lf.startPosition, -kMaxCoordinate, kMaxCoordinate)) return false;
    if (const json* rot = DataReader::Optional(*start, "rotation"))
        if (!r.Vec3(*rot, "start.rotation", lf.startRotation, -kMaxAngle, kMaxAngle)) return false;

    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) return r.Fail("objects", "an array of objects");
    // Checked before the loop, so an oversized list is refused before any placement is built from
    // it.
    if (objs->size() > kMaxObjects) return r.Fail("objects", "at most " + std::to_string(kMaxObjects) + " objects");
    for (size_t i = 0; i < objs->size(); ++i) {
        const json& o = (*objs)[i];
        // The field path used in messages, such as "objects[3]", to which the parts below add
        // ".position" and the like.
        const std::string f = "objects[" + std::to_string(i) + "]";
        if (!o.is_object()) return r.Fail(f, "an object");
        LevelPlacement p;
        auto t = o.find("template");
        if (t == o.end() || !r.Name(*t, f + ".template", p.templateName, "a template name")) {
            // With the key absent, the condition above stops before r.Name runs, so the message
            // has to be set here.
            if (t == o.end()) r.Fail(f + ".template", "a template name");
            return false;
        }
        auto pos = o.find("position");
        if (pos == o.end()) return r.Fail(f + ".position", "an array of 3 numbers");
        if (!r.Vec3(*pos, f + ".position", p.position, -kMaxCoordinate, kMaxCoordinate)) return false;
        if (const json* rot = DataReader::Optional(o, "rotation"))
            if (!r.Vec3(*rot, f + ".rotation", p.rotation, -kMaxAngle, kMaxAngle)) return false;
        if (const json* sc = DataReader::Optional(o, "scale"))
            if (!r.Scale(*sc, f + ".scale", p.scale)) return false;
        // Only the shape and the name lengths are checked: components by name, each an object of
        // fields. Whether a component or field exists, or a value suits it, is not tested here.
        if (auto fl = o.find("fields"); fl != o.end()) {
            if (!fl->is_object()) return r.Fail(f + ".fields", "an object of component names");
            for (auto& [comp, vals] : fl->items()) {
                if (comp.size() > kMaxNameLength) return r.Fail(f + ".fields", "component names of at most " + std::to_string(kMaxNameLength) + " characters");
                if (!vals.is_object())
                    return r.Fail(f + ".fields." + comp, "an object of field names and values");
                for (auto& [name, value] : vals.items())
                    if (name.size() > kMaxNameLength) return r.Fail(f + ".fields." + comp, "field names of at most " + std::to_string(kMaxNameLength) + " characters");
            }
            p.fields = *fl;
        }
        lf.objects.push_back(std::move(p));
    }

    auto route = doc.find("route");
    // Two points are the least that give the route a direction to drive in.
    if (route == doc.end() || !route->is_array() || route->size() < 2)
        return r.Fail("route", "an array of at least 2 points");
    if (route->size() > kMaxRoutePoints)
        return r.Fail("route", "at most " + std::to_string(kMaxRoutePoints) + " points");
    for (size_t i = 0; i < route->size(); ++i) {
        const json& o = (*route)[i];
        const std::string f = "route[" + std::to_string(i) + "]";
        RoutePoint rp;
        if (!o.is_object()) return r.Fail(f, "an object with position and speed");
        auto pos = o.find("position");
        if (pos == o.end()) return r.Fail(f + ".position", "an array of 3 numbers");
        if (!r.Vec3(*pos, f + ".position", rp.position, -kMaxCoordinate, kMaxCoordinate)) return false;
        if (auto s = o.find("speed"); s != o.end()) {
            if (!s->is_number()) return r.Fail(f + ".speed", "a number");
            const double v = s->get<double>();
            // The range check below takes 0 as its lower bound, so a speed of zero is turned away
            // here. A point without a speed keeps the default of 60.
            if (!(v > 0)) return r.Fail(f + ".speed", "a speed above 0 (km/h)");
            if (!r.Number(*s, f + ".speed", rp.speed, 0, kMaxSpeed)) return false;
        }
        lf.route.push_back(rp);
    }
    // A route of 12 points accepts 0 to 11. A file without a signature passes too, as its index
    // stays 0 and the route has at least two points.
    if (lf.signatureRoute >= int(lf.route.size()))
        return r.Fail("signature.route", "a route point index below " + std::to_string(lf.route.size()));
    out = std::move(lf);
    return true;
}

bool LevelFile::Load(const std::string& path, LevelFile& out, std::string& error) {
    // Only a regular file of a bounded size is read (not a folder, a pipe or /dev/zero).
    std::string text;
    // A failed read stops here with ReadFile's message, and `out` is not touched.
    return DataReader::ReadFile(path, kMaxFileBytes, text, error) && ParseFile(text, path, out, error);
}

// Parse has already filled `out` when the name check fails, so callers may rely on `out` only
// after a true result.
bool LevelFile::ParseFile(const std::string& text, const std::string& path, LevelFile& out, std::string& error) {
    if (!Parse(text, path, out, error)) return false;
    // The file's own index must match its name, or two files could claim one level.
    std::smatch m;
    const std::string name = std::filesystem::path(path).filename().string();
    static const std::regex pattern("level_([0-9]+)\\.json");
    // The digits are compared as text: "level_7.json" must hold index 7, while "level_07.json" is
    // refused even with index 7. A file whose name does not fit the pattern is accepted with
    // whatever valid index it holds.
    if (std::regex_match(name, m, pattern) && m[1].str() != std::to_string(out.index)) {
        error = path + ": index: expected " + std::string(m[1]) + " (the number in the file name)";
        return false;
    }
    return true;
}

std::string LevelFile::ContentDir() {
    return content::Path("levels");
}

std::string LevelFile::PathFor(int index) { return ContentDir() + "/level_" + std::to_string(index) + ".json"; }

bool LevelFile::Exists(int index) {
    std::error_code ec;
    // The error_code overload makes a missing folder or an unreadable path a plain false instead
    // of an exception.
    return index >= 0 && std::filesystem::is_regular_file(PathFor(index), ec);
}

// Asks the disk about each index in turn, so gaps are fine and the result is in ascending order. A
// listed file exists but has not been parsed, and may still be refused by Load.
std::vector<int> LevelFile::AvailableIndices() {
    std::vector<int> out;
    for (int i = 0; i < careers::kLevelCount; ++i)
        if (Exists(i)) out.push_back(i);
    return out;
}

}  // namespace game
