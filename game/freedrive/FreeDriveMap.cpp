/*
 * Turns the map's JSON text into a FreeDriveMap, or into one error message. Load reads the file
 * and passes its text to Parse, which checks the sections in a fixed order: water, spawn, objects,
 * road, route. The first mismatch ends the parse, and the result is handed over only when the
 * whole document has passed.
 */
#include "game/freedrive/FreeDriveMap.h"

#include "game/state/DataReader.h"
#include "game/state/ContentFolder.h"

namespace game {

using nlohmann::json;

bool FreeDriveMap::Parse(const std::string& text, const std::string& path, FreeDriveMap& out, std::string& error) {
    DataReader r(path, error);
    json doc;
    // The size limit is given here as well as in Load, so text handed straight to Parse is held to
    // the same 4 MiB.
    if (!r.Document(text, kMaxFileBytes, doc)) return false;
    // Filled in place of out, so a failure halfway through leaves the caller's map as it was.
    FreeDriveMap map;
    map.path = path;
    const json* water = r.Required(doc, "water", "water", "a number (the water height)");
    if (!water || !r.Number(*water, "water", map.waterHeight, -DataReader::kMaxCoordinate, DataReader::kMaxCoordinate))
        return false;

    const json* spawn = r.Required(doc, "spawn", "spawn", "an object with position and rotation");
    if (!spawn) return false;
    if (!spawn->is_object()) return r.Fail("spawn", "an object with position and rotation");
    const json* sp = r.Required(*spawn, "position", "spawn.position", "an array of 3 numbers");
    if (!sp || !r.Position(*sp, "spawn.position", map.spawnPosition)) return false;
    // A missing rotation is accepted and leaves the zero rotation of the struct; one that is
    // present but malformed still fails the file.
    if (const json* rot = DataReader::Optional(*spawn, "rotation"))
        if (!r.Rotation(*rot, "spawn.rotation", map.spawnRotation)) return false;

    const json* objs = r.Required(doc, "objects", "objects", "an array of objects");
    // The lower bound of 0 allows a map without objects, while the key itself must be there.
    if (!objs || !r.List(*objs, "objects", 0, kMaxObjects, "objects")) return false;
    for (size_t i = 0; i < objs->size(); ++i) {
        const json& o = (*objs)[i];
        // The index goes into every message about this entry, so a bad position in the fourth
        // object is reported as objects[3].position.
        const std::string f = "objects[" + std::to_string(i) + "]";
        if (!o.is_object()) return r.Fail(f, "an object");
        LevelPlacement p;
        const json* t = r.Required(o, "template", f + ".template", "a template name");
        if (!t || !r.Name(*t, f + ".template", p.templateName, "a template name")) return false;
        const json* pos = r.Required(o, "position", f + ".position", "an array of 3 numbers");
        if (!pos || !r.Position(*pos, f + ".position", p.position)) return false;
        if (const json* rot = DataReader::Optional(o, "rotation"))
            if (!r.Rotation(*rot, f + ".rotation", p.rotation)) return false;
        if (const json* sc = DataReader::Optional(o, "scale"))
            if (!r.Scale(*sc, f + ".scale", p.scale)) return false;
        map.objects.push_back(std::move(p));
    }

    const json* road = r.Required(doc, "road", "road", "an object with the first chunk's kind and position");
    if (!road) return false;
    if (!road->is_object()) return r.Fail("road", "an object with the first chunk's kind and position");
    const json* kind = r.Required(*road, "first", "road.first", "the name of a chunk kind");
    if (!kind || !r.Name(*kind, "road.first", map.firstChunkKind, "the name of a chunk kind")) return false;
    // Left empty when absent, which stands for the first variant of the kind.
    if (const json* v = DataReader::Optional(*road, "variant"))
        if (!r.Name(*v, "road.variant", map.firstChunkVariant, "a template name")) return false;
    const json* rp = r.Required(*road, "position", "road.position", "an array of 3 numbers");
    if (!rp || !r.Position(*rp, "road.position", map.firstChunkPosition)) return false;

    const json* route = r.Required(doc, "route", "route", "an array of at least 2 points");
    // Two points are the least that make a line to drive along.
    if (!route || !r.List(*route, "route", 2, kMaxRoutePoints, "points")) return false;
    for (size_t i = 0; i < route->size(); ++i) {
        const json& o = (*route)[i];
        const std::string f = "route[" + std::to_string(i) + "]";
        if (!o.is_object()) return r.Fail(f, "an object with position and speed");
        RoutePoint p;
        const json* pos = r.Required(o, "position", f + ".position", "an array of 3 numbers");
        if (!pos || !r.Position(*pos, f + ".position", p.position)) return false;
        if (const json* s = DataReader::Optional(o, "speed")) {
            if (!r.Number(*s, f + ".speed", p.speed, 0, kMaxSpeed)) return false;
            // The range given to Number starts at 0 inclusive, so a target speed of exactly 0
            // needs its own check. A point without a speed keeps the default of RoutePoint.
            if (p.speed <= 0) return r.Fail(f + ".speed", "a speed above 0 (km/h)");
        }
        map.route.push_back(p);
    }
    // Reached only after every section has passed. The map is moved to spare copying up to 5000
    // objects and as many route points.
    out = std::move(map);
    return true;
}

bool FreeDriveMap::Load(const std::string& path, FreeDriveMap& out, std::string& error) {
    std::string text;
    // Parse runs only if the read succeeded, so error holds the message of whichever step failed.
    return DataReader::ReadFile(path, kMaxFileBytes, text, error) && Parse(text, path, out, error);
}

std::string FreeDriveMap::DefaultPath() {
    return content::Path("freedrive/map.json");
}

}  // namespace game
