#pragma once
// MeshMerge: run-time merging of many small meshes into one (the level's mesh combiner), given as
// plain vertex and index lists, with an optional triangle mesh collider of the result. A part is
// moved by a matrix into the merged mesh's space; normals follow the matrix's inverse transpose,
// and a mirroring matrix flips the part's winding so its faces keep facing out.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;
class MeshCollider;

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // empty, or one per position
    std::vector<Vec2> uvs;      // empty, or one per position
    std::vector<uint32_t> indices;
};

class MeshMerge {
public:
    // Appends a part; indices outside its own vertex list are dropped with their triangle.
    void Add(const MeshData& part, const Mat4& toMerged);
    const MeshData& Result() const { return merged_; }
    int PartCount() const { return parts_; }
    void Clear();
    // Gives `obj` a static triangle mesh collider of the merged triangles (in obj's local
    // space), replacing the triangles of one it already has.
    MeshCollider* AttachCollider(GameObject& obj) const;

private:
    MeshData merged_;
    int parts_ = 0;
};

}  // namespace eng
