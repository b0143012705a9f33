/*
 * Describes each icon as a signed distance computed from a few primitives: circle, box, thick
 * segment and polygon. Union and Subtract combine them by minimum and maximum, so the sign stays
 * right while the size of the value may be only a bound on the true distance. Distance picks the
 * shape by name, and Names lists the names it knows. Nothing is stored between calls except that
 * list.
 */
#include "engine/systems/ui/UiIcons.h"

#include <cmath>

namespace eng::icons {

namespace {

// Zero on the rim, negative inside; the other shapes follow the same sign rule.
float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

// The half size includes the rounding: the box is shrunk by round, then grown back by it. With
// half 0.62 and round 0.1, a point 0.62 to the side gives d.x = 0.1, and 0.1 - 0.1 = 0, the edge.
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    Vec2 d = glm::abs(p - c) - half + Vec2(round);
    // The first term measures points outside, the second points inside; at most one of them is
    // nonzero.
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

// A stroke of radius r with round ends. The points a and b must differ, as their squared distance
// is a divisor.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point on the stroke between its two ends.
    float h = math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

// Convex or concave polygon (even-odd sign).
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Holds the squared distance until the end, so one square root serves all edges. The list must
    // have at least one point, and neighbouring points must differ.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i by one and starts at the last point, so the first pass handles the closing edge.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // Flips the sign for each edge crossed by a ray going right from p; an odd count leaves it
        // negative, inside. The >= and < pair counts a corner shared by two edges correctly.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Union(float a, float b) { return std::min(a, b); }
// Cuts b out of a: a point inside b has a positive -b, which puts it outside the result.
float Subtract(float a, float b) { return std::max(a, -b); }

float Star(Vec2 p) {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between outer tips and
        // inner notches.
        float a = math::kPi / 2 + i * math::kPi / 5;
        float r = (i % 2 == 0) ? 0.95f : 0.4f;
        // The shift down evens out the margins: the top tip lands at 0.90 and the lower tips near
        // -0.82.
        v.push_back({std::cos(a) * r, std::sin(a) * r - 0.05f});
    }
    return Polygon(p, v);
}

float Gear(Vec2 p) {
    float r = glm::length(p), a = std::atan2(p.y, p.x);
    // The cosine peaks eight times per turn, giving eight teeth. Where it exceeds 0.3 the outer
    // radius is 0.90, elsewhere 0.68.
    float teeth = std::cos(a * 8);
    float outer = r - (0.68f + (teeth > 0.3f ? 0.22f : 0.0f));
    return Subtract(outer, Circle(p, {0, 0}, 0.3f));
}

float Car(Vec2 p) {
    float body = Box(p, {0, -0.1f}, {0.9f, 0.22f}, 0.12f);
    float cabin = Polygon(p, {{-0.5f, 0.1f}, {-0.3f, 0.5f}, {0.3f, 0.5f}, {0.55f, 0.1f}});
    float d = Union(body, cabin);
    // The arches are cut before the wheels are added; the other way round the wheels would vanish.
    // Radii 0.26 and 0.19 leave a gap of 0.07.
    d = Subtract(d, Circle(p, {-0.5f, -0.35f}, 0.26f));
    d = Subtract(d, Circle(p, {0.5f, -0.35f}, 0.26f));
    d = Union(d, Circle(p, {-0.5f, -0.35f}, 0.19f));
    d = Union(d, Circle(p, {0.5f, -0.35f}, 0.19f));
    return d;
}

float Lock(Vec2 p) {
    float body = Box(p, {0, -0.3f}, {0.62f, 0.5f}, 0.1f);
    float shackle = std::abs(Circle(p, {0, 0.3f}, 0.4f)) - 0.12f;
    // Keeps only the part of the ring above y = 0.2, the top edge of the body (-0.3 + 0.5).
    shackle = std::max(shackle, -(p.y - 0.2f));
    float d = Union(body, shackle);
    return Subtract(d, Union(Circle(p, {0, -0.2f}, 0.12f), Box(p, {0, -0.42f}, {0.05f, 0.16f})));
}

float Coin(Vec2 p) {
    float outer = Circle(p, {0, 0}, 0.9f);
    // The absolute value turns a circle into a band, here from radius 0.61 to 0.75, which is then
    // cut out of the disc along with the bar.
    float ring = std::abs(Circle(p, {0, 0}, 0.68f)) - 0.07f;
    float mark = Box(p, {0, 0}, {0.12f, 0.38f}, 0.05f);
    return Subtract(outer, Union(ring, mark));
}

float Pause(Vec2 p) {
    return Union(Box(p, {-0.33f, 0}, {0.18f, 0.7f}, 0.06f), Box(p, {0.33f, 0}, {0.18f, 0.7f}, 0.06f));
}

float Arrow(Vec2 p) {  // points right
    // The shaft ends at x = 0.25, past the head's base at 0.15, so no seam shows between them.
    return Union(Box(p, {-0.25f, 0}, {0.5f, 0.2f}), Polygon(p, {{0.15f, 0.6f}, {0.9f, 0}, {0.15f, -0.6f}}));
}

float Play(Vec2 p) { return Polygon(p, {{-0.55f, 0.75f}, {0.8f, 0}, {-0.55f, -0.75f}}); }

float Check(Vec2 p) {
    // Both strokes share the point (-0.2, -0.5), where their round ends merge into the corner.
    return Union(Segment(p, {-0.7f, 0.05f}, {-0.2f, -0.5f}, 0.16f), Segment(p, {-0.2f, -0.5f}, {0.75f, 0.6f}, 0.16f));
}

float Close(Vec2 p) {
    return Union(Segment(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.17f), Segment(p, {-0.65f, 0.65f}, {0.65f, -0.65f}, 0.17f));
}

float Home(Vec2 p) {
    float roof = Polygon(p, {{-0.95f, 0.1f}, {0, 0.9f}, {0.95f, 0.1f}});
    float body = Box(p, {0, -0.35f}, {0.6f, 0.5f});
    // The door's lower edge meets the body's at y = -0.85, so the opening reaches the ground.
    return Subtract(Union(roof, body), Box(p, {0, -0.55f}, {0.18f, 0.3f}));
}

float Retry(Vec2 p) {
    float ring = std::abs(Circle(p, {0, 0}, 0.62f)) - 0.14f;
    float a = std::atan2(p.y, p.x);
    // Opens the ring between 0.2 and 1.2 radians by forcing a positive distance there. The head is
    // joined afterwards so that the gap does not cut it.
    if (a > 0.2f && a < 1.2f) ring = std::max(ring, 0.05f);
    float head = Polygon(p, {{0.25f, 0.85f}, {0.85f, 0.65f}, {0.5f, 0.15f}});
    return Union(ring, head);
}

float Back(Vec2 p) { return Arrow({-p.x, p.y}); }  // points left

float Video(Vec2 p) {  // a film camera: body and lens hood
    float body = Box(p, {-0.2f, 0}, {0.55f, 0.42f}, 0.12f);
    float hood = Polygon(p, {{0.38f, 0.12f}, {0.92f, 0.45f}, {0.92f, -0.45f}, {0.38f, -0.12f}});
    return Union(body, hood);
}

float Trophy(Vec2 p) {
    // The box starts at y = 0.55 and slices the circle flat for the cup's rim.
    float cup = Subtract(Circle(p, {0, 0.3f}, 0.55f), Box(p, {0, 0.95f}, {0.7f, 0.4f}));
    float handles = Union(std::abs(Circle(p, {-0.55f, 0.35f}, 0.22f)) - 0.07f, std::abs(Circle(p, {0.55f, 0.35f}, 0.22f)) - 0.07f);
    float stem = Box(p, {0, -0.4f}, {0.1f, 0.25f});
    float base = Box(p, {0, -0.75f}, {0.45f, 0.12f}, 0.04f);
    return Union(Union(cup, handles), Union(stem, base));
}

float Flag(Vec2 p) {  // a chequered flag on a pole
    float pole = Box(p, {-0.75f, 0}, {0.07f, 0.9f});
    float cloth = Box(p, {0.08f, 0.42f}, {0.78f, 0.45f});
    int cx = int(std::floor((p.x + 0.7f) / 0.26f)), cy = int(std::floor((p.y - 0.0f) / 0.3f));
    // Cells whose indices add up to an odd number are pushed outside: x = -0.6, y = 0.1 is cell
    // (0, 0) and filled, x = -0.3 is cell (1, 0) and empty. Comparing with zero also covers
    // negative sums, whose remainder is -1.
    if ((cx + cy) % 2 != 0) cloth = std::max(cloth, 0.04f);
    return Union(pole, cloth);
}

float Dots(Vec2 p) {
    return Union(Union(Circle(p, {-0.6f, 0}, 0.2f), Circle(p, {0, 0}, 0.2f)), Circle(p, {0.6f, 0}, 0.2f));
}

float User(Vec2 p) {  // a driver's head and shoulders
    float head = Circle(p, {0, 0.35f}, 0.35f);
    // The box cuts the shoulders flat at y = -0.9.
    float body = Subtract(Circle(p, {0, -0.75f}, 0.75f), Box(p, {0, -1.3f}, {1, 0.4f}));
    return Union(head, body);
}

// The drivers' avatars: a head and shoulders with something of their own.
float Avatar(int kind, Vec2 p) {
    const float head = Circle(p, {0, 0.28f}, 0.42f);
    const float body = Subtract(Circle(p, {0, -0.95f}, 0.8f), Box(p, {0, -1.5f}, {1, 0.4f}));
    float d = Union(head, body);
    // The cases build on d, except the robot, which keeps the body but replaces the round head.
    switch (kind) {
        case 0:  // helmet with a visor slot
            d = Union(d, Circle(p, {0, 0.32f}, 0.5f));
            // Cut after the helmet is joined, so that the slot goes through the head as well.
            return Subtract(d, Box(p, {0.05f, 0.3f}, {0.34f, 0.1f}, 0.05f));
        case 1:  // cap with a brim
            return Union(d, Union(Subtract(Circle(p, {0, 0.45f}, 0.45f), Box(p, {0, 0.15f}, {0.6f, 0.3f})),
                                  Box(p, {0.4f, 0.48f}, {0.3f, 0.06f}, 0.03f)));
        case 2:  // spiky hair
            return Union(d, Polygon(p, {{-0.45f, 0.45f}, {-0.35f, 0.95f}, {-0.15f, 0.6f}, {0, 1.0f}, {0.15f, 0.6f},
                                        {0.35f, 0.95f}, {0.45f, 0.45f}}));
        case 3:  // headphones
            return Union(Union(d, std::abs(Circle(p, {0, 0.3f}, 0.55f)) - 0.06f),
                         Union(Box(p, {-0.55f, 0.22f}, {0.1f, 0.18f}, 0.05f), Box(p, {0.55f, 0.22f}, {0.1f, 0.18f}, 0.05f)));
        case 4:  // cat ears
            return Union(d, Union(Polygon(p, {{-0.42f, 0.45f}, {-0.38f, 0.95f}, {-0.08f, 0.66f}}),
                                  Polygon(p, {{0.42f, 0.45f}, {0.38f, 0.95f}, {0.08f, 0.66f}})));
        case 5:  // goggles
            return Subtract(d, Union(Circle(p, {-0.17f, 0.3f}, 0.13f), Circle(p, {0.17f, 0.3f}, 0.13f)));
        case 6:  // robot: a square head and an aerial
            return Union(Union(Box(p, {0, 0.28f}, {0.38f, 0.36f}, 0.06f), body),
                         Union(Segment(p, {0, 0.64f}, {0, 0.88f}, 0.04f), Circle(p, {0, 0.92f}, 0.08f)));
        default:  // a star on the helmet
            // Scaling p by 3.2 shrinks the star to a tip radius of about 0.3; dividing the result
            // brings it back to the icon's units.
            return Subtract(Union(d, Circle(p, {0, 0.32f}, 0.5f)), Star((p - Vec2(0, 0.3f)) * 3.2f) / 3.2f);
    }
}

}  // namespace

// Each name needs a branch in Distance; one added only here would be outside at every point.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {"lock", "star", "arrow", "gear", "car", "coin",
                                                   "pause", "play", "check", "close", "home", "retry",
                                                   "circle", "back", "video", "trophy", "flag", "dots",
                                                   "user", "avatar0", "avatar1", "avatar2", "avatar3",
                                                   "avatar4", "avatar5", "avatar6", "avatar7"};
    return names;
}

float Distance(const std::string& n, Vec2 p) {
    if (n == "lock") return Lock(p);
    if (n == "star") return Star(p);
    if (n == "arrow") return Arrow(p);
    if (n == "gear") return Gear(p);
    if (n == "car") return Car(p);
    if (n == "coin") return Coin(p);
    if (n == "pause") return Pause(p);
    if (n == "play") return Play(p);
    if (n == "check") return Check(p);
    if (n == "close") return Close(p);
    if (n == "home") return Home(p);
    if (n == "retry") return Retry(p);
    if (n == "circle") return Circle(p, {0, 0}, 0.92f);
    if (n == "back") return Back(p);
    if (n == "video") return Video(p);
    if (n == "trophy") return Trophy(p);
    if (n == "flag") return Flag(p);
    if (n == "dots") return Dots(p);
    if (n == "user") return User(p);
    // The length test comes first and makes n[6] valid. "avatar3" gives kind 3, while "avatar8"
    // falls through to the unknown-name value.
    if (n.size() == 7 && n.compare(0, 6, "avatar") == 0 && n[6] >= '0' && n[6] <= '7') return Avatar(n[6] - '0', p);
    return 1e9f;
}

}  // namespace eng::icons
