#include "game/stunt/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/BoundedJson.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "game/state/Careers.h"
#include "game/state/ContentFolder.h"

namespace game {

namespace {

using nlohmann::json;

std::string Num(double v) { return eng::FormatFieldNumber(v); }

// Reading helpers: each sets `error` to "FILE: FIELD: expected ..." on a mismatch.
struct Reader {
    const std::string& path;
    std::string& error;

    bool Fail(const std::string& field, const std::string& expected) {
        error = path + ": " + field + ": expected " + expected;
        return false;
    }
    bool Number(const json& j, const std::string& field, float& out, double lo, double hi) {
        if (!j.is_number()) return Fail(field, "a number");
        const double d = j.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) return Fail(field, "a number from " + Num(lo) + " to " + Num(hi));
        out = float(d);
        return true;
    }
    bool Vec(const json& j, const std::string& field, eng::Vec3& out, double lo, double hi) {
        const std::string want = "an array of 3 numbers from " + Num(lo) + " to " + Num(hi);
        if (!j.is_array() || j.size() != 3) return Fail(field, "an array of 3 numbers");
        for (int i = 0; i < 3; ++i) {
            if (!j[i].is_number()) return Fail(field, "an array of 3 numbers");
            const double d = j[i].get<double>();
            if (!std::isfinite(d) || d < lo || d > hi) return Fail(field, want);
            out[i] = float(d);
        }
        return true;
    }
    bool OptVec(const json& obj, const char* key, const std::string& field, eng::Vec3& out, double lo, double hi) {
        auto it = obj.find(key);
        return it == obj.end() || Vec(*it, field, out, lo, hi);
    }
    bool Scale(const json& obj, const std::string& field, eng::Vec3& out) {
        auto it = obj.find("scale");
        if (it == obj.end()) return true;
        if (!Vec(*it, field, out, -LevelFile::kMaxScale, LevelFile::kMaxScale)) return false;
        for (int i = 0; i < 3; ++i)
            if (std::abs(out[i]) < LevelFile::kMinScale)
                return Fail(field, "an array of 3 numbers each of size " + Num(LevelFile::kMinScale) + " to " +
                                       Num(LevelFile::kMaxScale) + " (negative mirrors)");
        return true;
    }
    bool Name(const json& j, const std::string& field, const std::string& what, std::string& out) {
        if (!j.is_string() || j.get_ref<const std::string&>().empty()) return Fail(field, what);
        if (j.get_ref<const std::string&>().size() > LevelFile::kMaxNameLength)
            return Fail(field, what + " of at most " + std::to_string(LevelFile::kMaxNameLength) + " characters");
        out = j.get<std::string>();
        return true;
    }
};

}  // namespace

bool LevelFile::Parse(const std::string& text, const std::string& path, LevelFile& out, std::string& error) {
    Reader r{path, error};
    if (text.size() > kMaxFileBytes)
        return r.Fail("(file)", "at most " + std::to_string(kMaxFileBytes) + " bytes");
    json doc;
    eng::BoundedJson::Failure failure;
    if (!eng::BoundedJson::Parse(text, kMaxDepth, doc, failure)) {
        if (failure.where.empty() || failure.what.rfind("not valid JSON", 0) == 0)
            error = path + ": " + failure.what + (failure.where.empty() ? "" : " at " + failure.where);
        else
            error = path + ": " + failure.where + ": " + failure.what;
        return false;
    }
    if (!doc.is_object()) return r.Fail("(top level)", "an object");
    LevelFile lf;
    lf.path = path;

    // The index is range-checked as the number it is, before any conversion narrows it.
    auto idx = doc.find("index");
    if (idx == doc.end() || !idx->is_number_integer() ||
        (idx->is_number_unsigned() ? idx->get<uint64_t>() >= uint64_t(careers::kLevelCount)
                                   : (idx->get<int64_t>() < 0 || idx->get<int64_t>() >= careers::kLevelCount)))
        return r.Fail("index", "an integer level index from 0 to " + std::to_string(careers::kLevelCount - 1));
    lf.index = int(idx->get<int64_t>());
    if (auto t = doc.find("title"); t != doc.end()) {
        if (!t->is_string()) return r.Fail("title", "a string");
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
        lf.signature = name->get<std::string>();
        if (auto at = s->find("route"); at != s->end()) {
            if (!at->is_number_integer() || at->get<int>() < 0) return r.Fail("signature.route", "a route point index");
            lf.signatureRoute = at->get<int>();
        }
    }
    if (auto l = doc.find("look"); l != doc.end()) {
        if (!l->is_string()) return r.Fail("look", "a look name");
        lf.look = l->get<std::string>();
    }
    auto water = doc.find("water");
    if (water == doc.end()) return r.Fail("water", "a number (the water height)");
    if (!r.Number(*water, "water", lf.waterHeight, -kMaxCoordinate, kMaxCoordinate)) return false;

    auto start = doc.find("start");
    if (start == doc.end() || !start->is_object()) return r.Fail("start", "an object with position and rotation");
    auto sp = start->find("position");
    if (sp == start->end()) return r.Fail("start.position", "an array of 3 numbers");
    if (!r.Vec(*sp, "start.position", lf.startPosition, -kMaxCoordinate, kMaxCoordinate)) return false;
    if (!r.OptVec(*start, "rotation", "start.rotation", lf.startRotation, -kMaxAngle, kMaxAngle)) return false;

    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) return r.Fail("objects", "an array of objects");
    if (objs->size() > kMaxObjects) return r.Fail("objects", "at most " + std::to_string(kMaxObjects) + " objects");
    for (size_t i = 0; i < objs->size(); ++i) {
        const json& o = (*objs)[i];
        const std::string f = "objects[" + std::to_string(i) + "]";
        if (!o.is_object()) return r.Fail(f, "an object");
        LevelPlacement p;
        auto t = o.find("template");
        if (t == o.end() || !r.Name(*t, f + ".template", "a template name", p.templateName)) {
            if (t == o.end()) r.Fail(f + ".template", "a template name");
            return false;
        }
        auto pos = o.find("position");
        if (pos == o.end()) return r.Fail(f + ".position", "an array of 3 numbers");
        if (!r.Vec(*pos, f + ".position", p.position, -kMaxCoordinate, kMaxCoordinate)) return false;
        if (!r.OptVec(o, "rotation", f + ".rotation", p.rotation, -kMaxAngle, kMaxAngle)) return false;
        if (!r.Scale(o, f + ".scale", p.scale)) return false;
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
        if (!r.Vec(*pos, f + ".position", rp.position, -kMaxCoordinate, kMaxCoordinate)) return false;
        if (auto s = o.find("speed"); s != o.end()) {
            if (!s->is_number()) return r.Fail(f + ".speed", "a number");
            const double v = s->get<double>();
            if (!(v > 0)) return r.Fail(f + ".speed", "a speed above 0 (km/h)");
            if (!r.Number(*s, f + ".speed", rp.speed, 0, kMaxSpeed)) return false;
        }
        lf.route.push_back(rp);
    }
    if (lf.signatureRoute >= int(lf.route.size()))
        return r.Fail("signature.route", "a route point index below " + std::to_string(lf.route.size()));
    out = std::move(lf);
    return true;
}

bool LevelFile::Load(const std::string& path, LevelFile& out, std::string& error) {
    // Only a regular file of a bounded size is read (not a folder, a pipe or /dev/zero).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": cannot be read (not a regular file)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        error = path + ": (file): expected at most " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    if (!Parse(text, path, out, error)) return false;
    // The file's own index must match its name, or two files could claim one level.
    std::smatch m;
    const std::string name = std::filesystem::path(path).filename().string();
    static const std::regex pattern("level_([0-9]+)\\.json");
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
    return index >= 0 && std::filesystem::is_regular_file(PathFor(index), ec);
}

std::vector<int> LevelFile::AvailableIndices() {
    std::vector<int> out;
    for (int i = 0; i < careers::kLevelCount; ++i)
        if (Exists(i)) out.push_back(i);
    return out;
}

}  // namespace game
