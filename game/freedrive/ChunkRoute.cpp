/*
 * Converts a chunk's stored points to world space, leaving their speeds unchanged.
 */
#include "game/freedrive/ChunkRoute.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace game {

std::vector<ChunkRoute::Point> ChunkRoute::WorldPoints() const {
    std::vector<Point> out;
    out.reserve(points.size());
    // Uses the transform of this moment, so points taken before a chunk is moved no longer match
    // it.
    for (const Point& p : points) out.push_back({transform().TransformPoint(p.position), p.speed});
    return out;
}

void ChunkRoute::Describe(eng::ClassInfo<ChunkRoute>& c) {
    c.Property("count", [](const ChunkRoute& r) { return int(r.points.size()); });
}

}  // namespace game
