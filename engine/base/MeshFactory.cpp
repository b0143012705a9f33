/*
 * Generates meshes in code, from boxes and spheres to roads swept along a path. Each builder fills
 * a new mesh with vertices and triangles and ends with MarkChanged, without which the bounds would
 * not match the geometry. Front faces are those whose corners a, b, c give a cross product
 * pointing at the viewer, and several helpers and builders test that product and reverse the order
 * when it points the wrong way. CurvedRoad and Loop only compute path frames and hand them to
 * Extrude, which makes the surface and the body two sub-meshes.
 */
#include "engine/base/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A flat quad facing `normal`; corners are reordered so the front face points along it.
void AddQuadFacing(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, const Vec3& normal, Vec2 uv0,
                   Vec2 uv1, Vec2 uv2, Vec2 uv3) {
    // With p0 (0,0,0), p1 (0,0,1) and p2 (1,0,1) the product is (0,1,0), so that order faces up.
    // Only the first three corners are tested, so the quad should be flat or nearly so.
    Vec3 n = glm::cross(p1 - p0, p2 - p0);
    if (glm::dot(n, normal) < 0) {
        // Exchanging the second and fourth corners reverses the winding but keeps the outline;
        // their uvs must move along or the texture would be mirrored across the diagonal.
        std::swap(p1, p3);
        std::swap(uv1, uv3);
    }
    // A zero normal would normalize to NaN, so it becomes straight up; the test above then yields
    // 0 and the corners keep the order given.
    Vec3 nn = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
    uint32_t a = m.AddVertex(p0, nn, uv0), b = m.AddVertex(p1, nn, uv1);
    uint32_t c = m.AddVertex(p2, nn, uv2), d = m.AddVertex(p3, nn, uv3);
    m.AddQuad(a, b, c, d);
}

// The normal must not be zero, as there is no fallback here. The uvs are handed out after the
// swap, so they belong to the winding slot and not to the corner passed in.
void AddTriangleFacing(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, const Vec3& normal) {
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), normal) < 0) std::swap(p1, p2);
    Vec3 nn = glm::normalize(normal);
    uint32_t a = m.AddVertex(p0, nn, {0, 0}), b = m.AddVertex(p1, nn, {0, 1});
    uint32_t c = m.AddVertex(p2, nn, {1, 1});
    m.AddTriangle(a, b, c);
}

// One face of a box: centre, half extents along its right and up, outward normal.
void AddFace(Mesh& m, const Vec3& c, const Vec3& r, const Vec3& u, const Vec3& n, Vec2 uvSize) {
    // Since r and u are half extents, the corners are the centre plus or minus both, starting at
    // the lower left. Callers need not care whether r, u and n form a consistent set, because the
    // winding is corrected from n.
    AddQuadFacing(m, c - r - u, c - r + u, c + r + u, c + r - u, n, {0, 0}, {0, uvSize.y},
                  {uvSize.x, uvSize.y}, {uvSize.x, 0});
}

}  // namespace

// Centred on the origin. Every face has its own four vertices (24 in all), which keeps the edges
// hard. The uvs equal the size in metres: a 2 x 3 face runs to (2, 3), so a texture repeats once
// per metre instead of stretching.
std::shared_ptr<Mesh> MeshFactory::Box(const Vec3& size) {
    auto m = std::make_shared<Mesh>("Box");
    Vec3 h = size * 0.5f;
    AddFace(*m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1}, {size.x, size.y});
    AddFace(*m, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1}, {size.x, size.y});
    AddFace(*m, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {-1, 0, 0}, {size.z, size.y});
    AddFace(*m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0}, {size.z, size.y});
    AddFace(*m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0}, {size.x, size.z});
    AddFace(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, -1, 0}, {size.x, size.z});
    m->MarkChanged();
    return m;
}

// Stands on y = 0, unlike the centred box, and rises from the -z edge to full height at +z. The
// slope normal is perpendicular to the climb (0, size.y, size.z): for height 3 and depth 4 it is
// (0, 0.8, -0.6), and v runs to the slope's true length, 5.
std::shared_ptr<Mesh> MeshFactory::Wedge(const Vec3& size) {
    auto m = std::make_shared<Mesh>("Wedge");
    float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
    // Slope, bottom, high back end, and the two triangular sides.
    Vec3 slopeN = glm::normalize(Vec3(0, size.z, -size.y));
    AddQuadFacing(*m, {-x, 0, -z}, {-x, y, z}, {x, y, z}, {x, 0, -z}, slopeN, {0, 0},
                  {0, glm::length(Vec2(size.y, size.z))}, {size.x, glm::length(Vec2(size.y, size.z))},
                  {size.x, 0});
    AddQuadFacing(*m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, -1, 0}, {0, 0},
                  {0, size.z}, {size.x, size.z}, {size.x, 0});
    AddQuadFacing(*m, {-x, 0, z}, {-x, y, z}, {x, y, z}, {x, 0, z}, {0, 0, 1}, {0, 0}, {0, y},
                  {size.x, y}, {size.x, 0});
    AddTriangleFacing(*m, {-x, 0, -z}, {-x, y, z}, {-x, 0, z}, {-1, 0, 0});
    AddTriangleFacing(*m, {x, 0, -z}, {x, y, z}, {x, 0, z}, {1, 0, 0});
    m->MarkChanged();
    return m;
}

// Centred on the origin with its axis along y. Segments share no vertices: each adds four for the
// side and three for each cap, so the caps keep flat normals and the last segment can end at u = 1
// where the first starts at 0.
std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>("Cylinder");
    segments = std::max(3, segments);
    float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        // Angle 0 points along +z and grows toward +x.
        float a0 = 2 * math::kPi * i / segments, a1 = 2 * math::kPi * (i + 1) / segments;
        Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        Vec3 p0 = d0 * radius, p1 = d1 * radius;
        // Smooth side: per-vertex normals.
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        uint32_t a = m->AddVertex(p0 + Vec3(0, -h, 0), d0, {u0, 0});
        uint32_t b = m->AddVertex(p0 + Vec3(0, h, 0), d0, {u0, 1});
        uint32_t c = m->AddVertex(p1 + Vec3(0, h, 0), d1, {u1, 1});
        uint32_t d = m->AddVertex(p1 + Vec3(0, -h, 0), d1, {u1, 0});
        // d0 + d1 points outward through the middle of the segment. For a positive radius and
        // height, a-b-c-d faces inward with this turning direction, so the reversed order is the
        // one taken.
        if (glm::dot(glm::cross(m->vertices[b].position - m->vertices[a].position,
                                m->vertices[c].position - m->vertices[a].position), d0 + d1) < 0)
            m->AddQuad(a, d, c, b);
        else
            m->AddQuad(a, b, c, d);
        AddTriangleFacing(*m, {0, h, 0}, p0 + Vec3(0, h, 0), p1 + Vec3(0, h, 0), {0, 1, 0});
        AddTriangleFacing(*m, {0, -h, 0}, p0 + Vec3(0, -h, 0), p1 + Vec3(0, -h, 0), {0, -1, 0});
    }
    m->MarkChanged();
    return m;
}

// A grid of (stacks + 1) rows by (slices + 1) columns, from the bottom pole up. The first and last
// columns share positions but carry u = 0 and u = 1; joining them would squeeze the whole texture
// backwards into the last slice.
std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int slices, int stacks) {
    auto m = std::make_shared<Mesh>("Sphere");
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    for (int j = 0; j <= stacks; ++j) {
        float v = float(j) / stacks, phi = math::kPi * v;
        for (int i = 0; i <= slices; ++i) {
            float u = float(i) / slices, th = 2 * math::kPi * u;
            Vec3 n{std::sin(phi) * std::sin(th), -std::cos(phi), std::sin(phi) * std::cos(th)};
            // In floats sin(pi) is not quite 0, so without this the top row's vertices would lie
            // slightly apart.
            if (j == 0 || j == stacks) n = {0, j == 0 ? -1.0f : 1.0f, 0};  // exact poles
            m->AddVertex(n * radius, n, {u, v});
        }
    }
    // A triangle wound to face `out`.
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 &pa = m->vertices[a].position, &pb = m->vertices[b].position, &pc = m->vertices[c].position;
        // The sphere is centred on the origin, so the sum of the three normals points out of the
        // triangle.
        Vec3 out = m->vertices[a].normal + m->vertices[b].normal + m->vertices[c].normal;
        if (glm::dot(glm::cross(pb - pa, pc - pa), out) < 0) m->AddTriangle(a, c, b);
        else m->AddTriangle(a, b, c);
    };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // a and d lie on the lower row, b and c above them. In the bottom row a and d coincide
            // at the pole, and in the top row b and c do, so the triangle holding both is left
            // out: 8 slices and 4 stacks give 8 * (2 * 4 - 2) = 48 triangles.
            uint32_t a = j * (slices + 1) + i, b = a + slices + 1, c = b + 1, d = a + 1;
            // Rows touching a pole have one real triangle per cell.
            if (j != 0) tri(a, b, d);
            if (j != stacks - 1) tri(b, c, d);
        }
    m->MarkChanged();
    return m;
}

// Centred on the origin, facing up, with vertices shared between cells. uvTile is the number of
// texture repeats across the whole plane, not per cell.
std::shared_ptr<Mesh> MeshFactory::Plane(const Vec2& size, int cells, float uvTile) {
    auto m = std::make_shared<Mesh>("Plane");
    cells = std::max(1, cells);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float u = float(i) / cells, v = float(j) / cells;
            m->AddVertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0},
                         {u * uvTile, v * uvTile});
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // Rows are cells + 1 vertices long. With 2 cells, the cell at i = 1, j = 1 has corners
            // 4, 7, 8 and 5.
            uint32_t a = j * (cells + 1) + i, b = a + cells + 1, c = b + 1, d = a + 1;
            m->AddQuad(a, b, c, d);  // -z to +z is "up" on screen seen from above: clockwise
        }
    m->MarkChanged();
    return m;
}

// A flat disc of rings around a centre vertex, fine in the middle and coarse at the rim, so it
// reaches far with few triangles.
std::shared_ptr<Mesh> MeshFactory::WaterPlane(float size, int segments, float nearCell) {
    auto m = std::make_shared<Mesh>("WaterPlane");
    m->followsView = true;
    const int n = std::max(8, segments);
    const float reach = std::max(1.0f, size * 0.5f);
    // The lower limit also keeps the radius loop advancing: with a step of 0 starting at radius 0
    // it would never end.
    nearCell = std::max(0.1f, nearCell);
    // Ring radii: even steps of `nearCell` near the centre, then steps as long as a cell is wide
    // (2 pi r / n), so the cells stay about square and grow in proportion to their distance.
    std::vector<float> radii;
    // The even steps last until r passes nearCell * n / (2 pi). With a cell of 1 m and 64 segments
    // that is about 10 m, and from there each ring is about 1.098 times as wide as the one before.
    for (float r = nearCell; r < reach; r += std::max(nearCell, r * 2.0f * math::kPi / float(n))) radii.push_back(r);
    // The rim lies exactly at `reach`, so the last step may be shorter than the others. A nearCell
    // of at least `reach` leaves this single ring.
    radii.push_back(reach);
    auto uvAt = [](float x, float z) { return Vec2(x, z) / 16.0f; };  // one texture tile per 16 m
    const uint32_t centre = m->AddVertex({0, 0, 0}, {0, 1, 0}, uvAt(0, 0));
    for (float r : radii)
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * math::kPi * float(i) / float(n);
            const float x = r * std::cos(a), z = r * std::sin(a);
            m->AddVertex({x, 0, z}, {0, 1, 0}, uvAt(x, z));
        }
    // The centre is vertex 0, so rings start at index 1. The modulo joins the last segment to the
    // first: with n = 8, at(1, 8) is 9, the same as at(1, 0).
    auto at = [n](size_t ring, int i) { return uint32_t(1 + ring * size_t(n) + size_t((i + n) % n)); };
    // The angle turns from +x toward +z, anticlockwise seen from above; faces wind clockwise.
    for (int i = 0; i < n; ++i) m->AddTriangle(centre, at(0, i + 1), at(0, i));
    for (size_t ring = 0; ring + 1 < radii.size(); ++ring)
        for (int i = 0; i < n; ++i) m->AddQuad(at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i));
    m->MarkChanged();
    return m;
}

// A flat frame lying around a rectangle of half extents `half`, `width` wide, with rounded outer
// corners.
std::shared_ptr<Mesh> MeshFactory::Band(const Vec2& half, float width, int cornerSegments) {
    auto m = std::make_shared<Mesh>("Band");
    // Round the four corners in turn (+x+z, +x-z, -x-z, -x+z: clockwise seen from above), each a
    // fan of directions from its corner: the inner edge stays on the corner, the outer sweeps an
    // arc. The straight sides are the quads from one corner's last step to the next one's first.
    const int steps = std::max(1, cornerSegments);
    const float sx[4] = {1, 1, -1, -1}, sz[4] = {1, -1, -1, 1};
    for (int c = 0; c < 4; ++c) {
        const Vec3 corner{sx[c] * half.x, 0, sz[c] * half.y};
        // The corners start at 90, 0, -90 and -180 degrees and each turns by -90, so each begins
        // in the direction where the previous one ended. That makes the straight pieces between
        // them keep the full width.
        const float start = math::kPi / 2 * float(1 - c);  // +z for the first corner, turning toward +x
        for (int i = 0; i <= steps; ++i) {
            const float a = start - math::kPi / 2 * float(i) / float(steps);
            const Vec3 dir{std::cos(a), 0, std::sin(a)};
            // The inner vertex is repeated for each direction so that vertices come in pairs, even
            // index inside and odd outside, with u running from 0 to 1 across the band.
            m->AddVertex(corner, {0, 1, 0}, {0, 0});
            m->AddVertex(corner + dir * width, {0, 1, 0}, {1, 0});
        }
    }
    // The number of pairs, 4 * (steps + 1): 20 for 4 corner segments. Wrapping j to 0 closes the
    // frame. Inside a corner both inner vertices coincide, so one of the quad's two triangles has
    // no area.
    const uint32_t n = uint32_t(m->vertices.size() / 2);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        m->AddQuad(2 * i, 2 * i + 1, 2 * j + 1, 2 * j);
    }
    m->MarkChanged();
    return m;
}

// Two strips crossing along the z axis, one lying flat and one upright, so the streak keeps some
// width seen from above or from the side.
std::shared_ptr<Mesh> MeshFactory::Streak(float length, float width) {
    auto m = std::make_shared<Mesh>("Streak");
    // Stations from the tail (-z) to the head (+z) with their alpha.
    const float along[4] = {-0.5f, 0.2f, 0.42f, 0.5f};
    const float alpha[4] = {0.0f, 0.7f, 1.0f, 0.0f};
    const float w = width / 2;
    for (int strip = 0; strip < 2; ++strip) {
        const Vec3 side = strip == 0 ? Vec3(w, 0, 0) : Vec3(0, w, 0);
        const Vec3 normal = strip == 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        // Each strip has its own eight vertices, so the second one's indices must start after the
        // first's.
        const uint32_t first = uint32_t(m->vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec3 c{0, 0, along[i] * length};
            const Vec4 colour{1, 1, 1, alpha[i]};
            // v follows the position along the streak: the stations give 0, 0.7, 0.92 and 1.
            m->AddVertex(c - side, normal, {0, along[i] + 0.5f}, colour);
            m->AddVertex(c + side, normal, {1, along[i] + 0.5f}, colour);
        }
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t a = first + 2 * i;
            m->AddQuad(a, a + 2, a + 3, a + 1);
        }
    }
    m->MarkChanged();
    return m;
}

// A torus around the z axis, standing in the xy plane. Both directions repeat their first row of
// vertices at the end so that the uvs can reach 1.
std::shared_ptr<Mesh> MeshFactory::Ring(float radius, float tube, int segments, int sides) {
    auto m = std::make_shared<Mesh>("Ring");
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * math::kPi * i / segments;
        Vec3 c{std::cos(a) * radius, std::sin(a) * radius, 0};
        Vec3 out{std::cos(a), std::sin(a), 0};
        for (int j = 0; j <= sides; ++j) {
            float b = 2 * math::kPi * j / sides;
            // b turns from straight outward toward +z. For radius 1 and tube 0.1, b = 0 lies 1.1
            // from the axis and b = pi lies 0.9 from it.
            Vec3 n = out * std::cos(b) + Vec3(0, 0, std::sin(b));
            m->AddVertex(c + n * tube, n, {float(i) / segments, float(j) / sides});
        }
    }
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            uint32_t a = i * (sides + 1) + j, b = a + sides + 1, c = b + 1, d = a + 1;
            Vec3 n = glm::cross(m->vertices[b].position - m->vertices[a].position,
                                m->vertices[c].position - m->vertices[a].position);
            if (glm::dot(n, m->vertices[a].normal) < 0) m->AddQuad(a, d, c, b);
            else m->AddQuad(a, b, c, d);
        }
    m->MarkChanged();
    return m;
}

// Sweeps a slab, with optional rails, along the frames. It needs at least two frames, since the
// end caps read a neighbour of the first and of the last, and successive positions must differ for
// the caps to have a direction.
std::shared_ptr<Mesh> MeshFactory::Extrude(const std::vector<PathFrame>& f, float width,
                                           float thickness, float railHeight, float railWidth,
                                           float uvMetres) {
    auto m = std::make_shared<Mesh>("Road");
    float hw = width * 0.5f;
    uvMetres = std::max(0.01f, uvMetres);
    m->BeginSubMesh();
    for (size_t i = 0; i + 1 < f.size(); ++i) {
        const PathFrame &a = f[i], &b = f[i + 1];
        float va = a.distance / uvMetres, vb = b.distance / uvMetres;
        // The facing comes from the frames' own up and not from the world's, so the surface stays
        // on the correct side where a loop hangs upside down.
        Vec3 n = glm::normalize(a.up + b.up);
        AddQuadFacing(*m, a.position - a.right * hw, b.position - b.right * hw,
                      b.position + b.right * hw, a.position + a.right * hw, n, {0, va}, {0, vb},
                      {1, vb}, {1, va});
    }
    // Must come before any body triangle is added, because the count is taken up to the current
    // end of the index list.
    m->EndSubMesh();
    m->BeginSubMesh();
    // side is -1 for the left edge and 1 for the right; lift is measured along the frame's up.
    // With a width of 8, edge(p, -1, -0.5) lies 4 m to the left and 0.5 m below the surface.
    auto edge = [&](const PathFrame& p, float side, float lift) {
        return p.position + p.right * (hw * side) + p.up * lift;
    };
    for (size_t i = 0; i + 1 < f.size(); ++i) {
        const PathFrame &a = f[i], &b = f[i + 1];
        float la = a.distance, lb = b.distance;
        Vec3 up = glm::normalize(a.up + b.up), right = glm::normalize(a.right + b.right);
        // Underside and outer sides of the slab.
        AddQuadFacing(*m, edge(a, -1, -thickness), edge(b, -1, -thickness), edge(b, 1, -thickness),
                      edge(a, 1, -thickness), -up, {0, la}, {0, lb}, {1, lb}, {1, la});
        // s mirrors the positions and the normals together, so one body of code serves both sides.
        for (float s : {-1.0f, 1.0f}) {
            AddQuadFacing(*m, edge(a, s, -thickness), edge(b, s, -thickness), edge(b, s, 0),
                          edge(a, s, 0), right * s, {la, 0}, {lb, 0}, {lb, 1}, {la, 1});
            if (railHeight <= 0) continue;
            // A rail standing on the edge: inner face, outer face, top.
            auto rp = [&](const PathFrame& p, float inset, float lift) {
                return p.position + p.right * ((hw - inset) * s) + p.up * lift;
            };
            AddQuadFacing(*m, rp(a, railWidth, 0), rp(b, railWidth, 0), rp(b, railWidth, railHeight),
                          rp(a, railWidth, railHeight), -right * s, {la, 0}, {lb, 0}, {lb, 1}, {la, 1});
            AddQuadFacing(*m, rp(a, 0, -thickness), rp(b, 0, -thickness), rp(b, 0, railHeight),
                          rp(a, 0, railHeight), right * s, {la, 0}, {lb, 0}, {lb, 1}, {la, 1});
            AddQuadFacing(*m, rp(a, railWidth, railHeight), rp(b, railWidth, railHeight),
                          rp(b, 0, railHeight), rp(a, 0, railHeight), up, {la, 0}, {lb, 0}, {lb, 1},
                          {la, 1});
        }
    }
    // End caps of the slab.
    for (size_t k : {size_t(0), f.size() - 1}) {
        // The cap's normal points away from the road: from the second frame back to the first at
        // the start, and from the last but one to the last at the end.
        const PathFrame& p = f[k];
        Vec3 along = k == 0 ? f[0].position - f[1].position : f[k].position - f[k - 1].position;
        AddQuadFacing(*m, edge(p, -1, -thickness), edge(p, -1, 0), edge(p, 1, 0), edge(p, 1, -thickness),
                      glm::normalize(along), {0, 0}, {0, 1}, {1, 1}, {1, 0});
    }
    m->EndSubMesh();
    m->MarkChanged();
    return m;
}

// Starts at the origin heading along +z; a positive turn bends toward +x. Climb and bank grow
// evenly from 0 to their full value at the end.
std::shared_ptr<Mesh> MeshFactory::CurvedRoad(const RoadShape& s, PathFrame* end) {
    int n = std::max(1, s.segments);
    std::vector<PathFrame> frames;
    float turn = s.turnDegrees * math::kDeg2Rad;
    Vec2 pos{0, 0};  // (x, z)
    float step = s.length / n;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / n;
        if (i > 0) {
            // Midpoint heading of the step keeps the arc length right.
            float hm = turn * (t - 0.5f / n);
            // For a 30 m road turning 90 degrees in 3 segments, the steps head at 15, 45 and 75
            // degrees and end at about (19.3, 19.3); the true arc ends at about (19.1, 19.1).
            pos += Vec2(std::sin(hm), std::cos(hm)) * step;
        }
        float heading = turn * t;
        // Stays level even on a climb, so without bank the cross-sections stand vertical.
        Vec3 forward{std::sin(heading), 0, std::cos(heading)};
        Vec3 right{std::cos(heading), 0, -std::sin(heading)};
        float roll = s.bankDegrees * t * math::kDeg2Rad;
        // A positive bank leans up toward the right, which lowers the right edge. The right vector
        // is then taken again from the tilted up to keep the two perpendicular.
        Vec3 up = Vec3(0, 1, 0) * std::cos(roll) + right * std::sin(roll);
        Vec3 r = glm::normalize(glm::cross(up, forward));
        frames.push_back({Vec3(pos.x, s.climb * t, pos.y), r, up, s.length * t});
    }
    // Null when the caller does not need the final frame, which gives the place and direction
    // where the road ends.
    if (end) *end = frames.back();
    auto m = Extrude(frames, s.width, s.thickness, s.railHeight, s.railWidth, s.uvMetres);
    m->name = "CurvedRoad";
    return m;
}

// Starts at the origin along +z, climbs to twice the radius and comes back down, ending sideShift
// to the side of its start.
std::shared_ptr<Mesh> MeshFactory::Loop(const LoopShape& s, PathFrame* end) {
    int n = std::max(8, s.segments);
    std::vector<PathFrame> frames;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / n, phi = 2 * math::kPi * t;
        // The factor 3t^2 - 2t^3 goes from 0 to 1 with no slope at either end, so the sideways
        // drift begins and stops smoothly; halfway round it is 0.5.
        Vec3 p{s.sideShift * (t * t * (3 - 2 * t)), s.radius - s.radius * std::cos(phi),
               s.radius * std::sin(phi)};
        // Points at the loop's centre: up at the bottom, toward -z a quarter of the way round and
        // down at the top, so the road surface is on the inside.
        Vec3 up{0, std::cos(phi), -std::sin(phi)};
        Vec3 forward{0, std::sin(phi), std::cos(phi)};
        Vec3 right = glm::normalize(glm::cross(up, forward));
        frames.push_back({p, right, up, 2 * math::kPi * s.radius * t});
    }
    if (end) *end = frames.back();
    auto m = Extrude(frames, s.width, s.thickness, s.railHeight, s.railWidth, s.uvMetres);
    m->name = "Loop";
    return m;
}

}  // namespace eng
