#pragma once
// What the free-drive templates are built from: road styles, centre lines, a road extruded along
// a line with its rails, piers and lamps, and the holder of the free-drive templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng

namespace game {

// The look of a stretch of road: deck surface, rails and sides, piers; lamp posts or not.
struct RoadStyle {
    std::shared_ptr<eng::Material> surface, rail, pier;
    bool lamps = false;
};
const RoadStyle& AsphaltStyle();
const RoadStyle& ConcreteStyle();
const RoadStyle& PlankStyle();
const RoadStyle& GirderStyle();

// A centre line: points on the road surface in the piece's own space, in driving order.
using Line = std::vector<eng::Vec3>;
Line StraightLine(const eng::Vec3& a, const eng::Vec3& b, float step = 4);
// The quarter circle about `centre` from `a` to `b` (the shorter way round).
Line ArcLine(const eng::Vec3& centre, const eng::Vec3& a, const eng::Vec3& b, int segments = 16);
float LineLength(const Line& line);

// A 10 m road with rails along `line` (drawn and solid), with piers down into the sea.
void AddRoadAlong(eng::GameObject& piece, const Line& line, const RoadStyle& style);
// The girders or rope posts along both sides of a bridge deck, and its end towers.
void AddBridgeSides(eng::GameObject& piece, const Line& line, const RoadStyle& style, bool truss);

// The holder of the free-drive templates: a new empty one, or one built already.
eng::GameObject* NewFreeDrivePiece(const std::string& name);
eng::GameObject* FindFreeDrivePiece(const std::string& name);

// The chunk variants (ChunkTemplates.cpp) and the map's own pieces (MapPieces.cpp).
eng::GameObject* ChunkTemplate(const std::string& name);
const std::vector<std::string>& ChunkTemplateNames();
eng::GameObject* MapPieceTemplate(const std::string& name);
const std::vector<std::string>& MapPieceTemplateNames();

}  // namespace game
