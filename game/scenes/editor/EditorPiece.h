#pragma once
// One piece of a course in the editor, with the few numbers that size it. A road piece's pose
// is not stored: it follows from the pieces before it (CourseCursor lays them in order), so
// deleting or resizing one moves everything after it along. A prop keeps its own pose.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Math.h"
#include "game/scenes/editor/PieceKind.h"

namespace game {

struct EditorPiece {
    PieceKind kind = PieceKind::Straight;
    // Road: the length along the centre line (a ramp's kicker, a landing ramp's run).
    float length = 40;
    // Curve and Loop: degrees of turn, positive to the right.
    float turn = 0;
    // Curve and Loop: height gained; Ramp: the lip's height; Landing: its top's height.
    float height = 0;
    // Ramp: the gap flown after the lip, and how far below the lip the far side lies.
    float gap = 0, drop = 0;
    // Props: where it stands (level units) and its heading in degrees.
    eng::Vec3 position{0};
    float yaw = 0;

    // A piece of this kind with the sizes the careers' early levels use.
    static EditorPiece Default(PieceKind kind);

    bool operator==(const EditorPiece& o) const;

    nlohmann::json ToJson() const;
    // false with what is wrong in `error` ("pieces[3].kind: expected a piece kind").
    static bool FromJson(const nlohmann::json& j, const std::string& where, EditorPiece& out, std::string& error);
};

}  // namespace game
