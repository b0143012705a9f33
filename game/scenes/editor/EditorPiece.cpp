/*
 * Gives a piece its default sizes and turns it into JSON and back. Writing and reading are a pair:
 * ToJson leaves out a road piece's zero sizes, and FromJson clears those same sizes before it
 * reads, so a missing key comes back as zero. A road piece is stored by its sizes alone and a prop
 * by its pose alone.
 */
#include "game/scenes/editor/EditorPiece.h"

#include <cmath>

namespace game {

using nlohmann::json;

EditorPiece EditorPiece::Default(PieceKind kind) {
    EditorPiece p;
    p.kind = kind;
    switch (kind) {
        case PieceKind::Straight: p.length = 40; break;
        case PieceKind::Curve: p.length = 30, p.turn = 45; break;
        case PieceKind::Ramp: p.length = 30, p.height = 5, p.gap = 12, p.drop = 1; break;
        case PieceKind::Landing: p.length = 20, p.height = 3; break;
        // A full turn of a helix, rising well clear of the road it passes over.
        case PieceKind::Loop: p.length = 144, p.turn = 360, p.height = 16; break;
        case PieceKind::Checkpoint: p.length = 20; break;
        case PieceKind::Finish: p.length = 70; break;
        case PieceKind::Coins: p.length = 30; break;
        default: p.length = 0; break;  // props
    }
    return p;
}

bool EditorPiece::operator==(const EditorPiece& o) const {
    return kind == o.kind && length == o.length && turn == o.turn && height == o.height && gap == o.gap &&
           drop == o.drop && position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
           yaw == o.yaw;
}

json EditorPiece::ToJson() const {
    json j = {{"kind", PieceKindName(kind)}};
    // A road piece has no pose to store, since that follows from the pieces before it. Zero sizes
    // are skipped to keep the text short; length is written regardless, because its absence would
    // be read as the kind's default.
    if (IsRoadPiece(kind)) {
        j["length"] = length;
        if (turn != 0) j["turn"] = turn;
        if (height != 0) j["height"] = height;
        if (gap != 0) j["gap"] = gap;
        if (drop != 0) j["drop"] = drop;
    } else {
        j["position"] = {position.x, position.y, position.z};
        j["yaw"] = yaw;
    }
    return j;
}

namespace {
// A missing key counts as success and leaves `out` as the caller set it. The range includes both
// ends and is checked on the double before narrowing to float. With `where` "pieces[3]", a turn of
// 800 gives "pieces[3].turn: expected a number from -720 to 720".
bool Num(const json& j, const char* key, float lo, float hi, float& out, const std::string& where, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
        error = where + "." + key + ": expected a number from " + std::to_string(int(lo)) + " to " + std::to_string(int(hi));
        return false;
    }
    out = it->get<float>();
    return true;
}
}  // namespace

bool EditorPiece::FromJson(const json& j, const std::string& where, EditorPiece& out, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    auto k = j.find("kind");
    PieceKind kind;
    if (k == j.end() || !k->is_string() || !PieceKindFromName(k->get<std::string>(), kind)) {
        error = where + ".kind: expected a piece kind";
        return false;
    }
    EditorPiece p = Default(kind);
    if (IsRoadPiece(kind)) {
        // Without this a ramp saved with gap 0, whose key ToJson omits, would come back with the
        // default gap of 12.
        p.turn = p.height = p.gap = p.drop = 0;
        if (!Num(j, "length", 1, 1000, p.length, where, error) || !Num(j, "turn", -720, 720, p.turn, where, error) ||
            !Num(j, "height", -200, 200, p.height, where, error) || !Num(j, "gap", 0, 200, p.gap, where, error) ||
            !Num(j, "drop", -200, 200, p.drop, where, error))
            return false;
    } else {
        auto pos = j.find("position");
        if (pos == j.end() || !pos->is_array() || pos->size() != 3) {
            error = where + ".position: expected an array of 3 numbers";
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            const json& v = (*pos)[i];
            if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 100000) {
                error = where + ".position: expected an array of 3 numbers from -100000 to 100000";
                return false;
            }
            p.position[i] = v.get<float>();
        }
        if (!Num(j, "yaw", -720, 720, p.yaw, where, error)) return false;
    }
    // Work is done on a local copy up to here, so a failed read leaves the caller's piece as it
    // was.
    out = p;
    return true;
}

}  // namespace game
