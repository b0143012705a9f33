/*
 * Keeps a course as a list of pieces over an optional base level, and turns that list into a level
 * on demand. Edits change only the piece list, after recording it for undo. Layout() lays the
 * pieces one after another with a cursor and caches the result, and the queries for the open end,
 * piece starts and nearest piece read that cache. ToText writes the laid-out level together with
 * the pieces, and FromDocument rebuilds the course from both.
 */
#include "game/scenes/editor/EditorCourse.h"

#include <algorithm>
#include <cmath>

#include "game/scenes/editor/CourseCursor.h"

namespace game {

using nlohmann::json;

namespace {

// Lays one road piece at the cursor, as the career recipes lay the same section.
void LayRoad(CourseCursor& c, const EditorPiece& p) {
    switch (p.kind) {
        case PieceKind::Straight: c.Road(p.length, 75); break;
        case PieceKind::Curve: c.Curve(p.turn, p.length, 60, p.height); break;
        case PieceKind::Ramp:
            c.Ramp(p.length, p.height, 90);
            if (p.gap > 0) c.Gap(p.gap, p.drop);
            break;
        case PieceKind::Landing: c.Landing(p.length, p.height, 70); break;
        // Never fewer than two bends: a turn of 360 gives four of 90 degrees, each with a quarter
        // of the length and height, while 45 rounds to one and is raised to two of 22.5.
        case PieceKind::Loop: {
            // A helix: quarter bends, each climbing its share, so the road passes over itself.
            const int quarters = std::max(2, int(std::lround(std::fabs(p.turn) / 90.0f)));
            for (int i = 0; i < quarters; ++i) c.Curve(p.turn / quarters, p.length / quarters, 58, p.height / quarters);
            break;
        }
        // The road goes down first, so the cursor is already at its far end and the checkpoint is
        // placed half a length back.
        case PieceKind::Checkpoint:
            c.Road(p.length, 60);
            c.Checkpoint(-p.length / 2);
            break;
        case PieceKind::Coins:
            c.Road(p.length, 70);
            c.Coins(4, (p.length - 6) / 4, 0, -p.length + 3);
            break;
        case PieceKind::Finish: c.Finish(); break;
        default: break;
    }
}

}  // namespace

// The course laid out up to some piece: the level so far, the cursor at its open end, and for
// each piece its snapping point and for each route point the piece that laid it (-1: the base's).
struct EditorCourse::Laid {
    // Must stay declared before the cursor, which is constructed from it; members are initialised
    // in declaration order.
    LevelFile lf;
    CourseCursor cursor;
    std::vector<EditorPiece> pieces;
    std::vector<eng::Vec3> starts;
    std::vector<int> routeOf;
    explicit Laid(const LevelFile* base) : cursor(base ? CourseCursor(lf, *base) : CourseCursor(lf)) {
        routeOf.assign(lf.route.size(), -1);
    }
    // The start is taken before laying, because laying a road piece moves the cursor. Route points
    // added by this piece get its index through the resize: if the third piece adds four points,
    // four entries of 2 are appended and the earlier ones stay.
    void Lay(const EditorPiece& p) {
        starts.push_back(IsRoadPiece(p.kind) ? cursor.Position() : p.position);
        if (IsRoadPiece(p.kind)) LayRoad(cursor, p);
        else cursor.Add(PropTemplate(p.kind), p.position, p.yaw);
        routeOf.resize(lf.route.size(), int(pieces.size()));
        pieces.push_back(p);
    }
};

// The special members are defined here because Laid is complete only in this file, and destroying
// the owned layout needs the complete type.
EditorCourse::LayoutCache::LayoutCache() = default;
EditorCourse::LayoutCache::~LayoutCache() = default;
// A copy starts without a layout and builds its own when first asked.
EditorCourse::LayoutCache::LayoutCache(const LayoutCache&) {}
EditorCourse::LayoutCache::LayoutCache(LayoutCache&&) noexcept = default;
EditorCourse::LayoutCache& EditorCourse::LayoutCache::operator=(const LayoutCache&) {
    laid.reset();
    return *this;
}
EditorCourse::LayoutCache& EditorCourse::LayoutCache::operator=(LayoutCache&&) noexcept = default;

// Reuses the cached layout when its pieces are still the first ones of the course, and lays just
// the rest: five cached pieces and seven in the course means two are laid. Changing or removing a
// cached piece starts over from the base. The reference lasts only until the layout is next
// rebuilt.
const EditorCourse::Laid& EditorCourse::Layout() const {
    Laid* l = layout_.laid.get();
    // The size test comes first, since std::equal would otherwise read past the end of the shorter
    // list.
    const bool prefix = l && l->pieces.size() <= pieces_.size() && std::equal(l->pieces.begin(), l->pieces.end(), pieces_.begin());
    if (!prefix) {
        layout_.laid = std::make_unique<Laid>(Base());
        l = layout_.laid.get();
        if (!hasBase_) {
            l->lf.index = kCourseIndex;
            l->lf.look = "noon";
        }
    }
    for (size_t i = l->pieces.size(); i < pieces_.size(); ++i) l->Lay(pieces_[i]);
    return *l;
}

const LevelFile& EditorCourse::LaidOut() const { return Layout().lf; }

// Call before changing the pieces, so the history gets the state to return to. The selection is
// not recorded.
void EditorCourse::Edit() { history_.Record(pieces_); }

const LevelFile* EditorCourse::Base() const { return hasBase_ ? &base_ : nullptr; }

// The level must not be a reference into this course, because Clear() empties the base and frees
// the layout before the level is read. An untitled level leaves the current title in place.
void EditorCourse::Import(const LevelFile& level) {
    Clear();
    hasBase_ = true;
    base_ = level;
    layout_.laid.reset();
    title = level.title.empty() ? title : level.title;
}

bool EditorCourse::Add(PieceKind kind) {
    EditorPiece p = EditorPiece::Default(kind);
    if (!IsRoadPiece(kind)) {
        // On the road just laid, facing along it.
        const eng::Vec3 end = OpenEnd();
        const float yaw = OpenEndYaw();
        const float r = yaw * 3.14159265f / 180.0f;
        // Ten units back from the open end against its heading: at yaw 90 that is 10 less in x, at
        // yaw 0 it is 10 less in z.
        p.position = end - eng::Vec3(std::sin(r), 0, std::cos(r)) * 10.0f;
        p.yaw = yaw;
    }
    return Add(p);
}

bool EditorCourse::Add(const EditorPiece& piece) {
    // Refused before Edit(), so a full course gains no undo step.
    if (pieces_.size() >= kMaxPieces) return false;
    Edit();
    pieces_.push_back(piece);
    selected_ = int(pieces_.size()) - 1;
    return true;
}

void EditorCourse::Select(int index) { selected_ = index >= 0 && index < int(pieces_.size()) ? index : -1; }

bool EditorCourse::DeleteSelected() {
    if (selected_ < 0) return false;
    Edit();
    pieces_.erase(pieces_.begin() + selected_);
    // The next piece slides into the freed index and becomes selected. Deleting the last piece
    // selects the new last one, and deleting the only piece gives -1.
    selected_ = std::min(selected_, int(pieces_.size()) - 1);
    return true;
}

bool EditorCourse::MoveSelected(const eng::Vec3& delta) {
    // Road pieces take their pose from the cursor, so only props can be moved.
    if (selected_ < 0 || IsRoadPiece(pieces_[selected_].kind)) return false;
    Edit();
    pieces_[selected_].position += delta;
    return true;
}

bool EditorCourse::RotateSelected(float degrees) {
    if (selected_ < 0 || IsRoadPiece(pieces_[selected_].kind)) return false;
    Edit();
    // fmod keeps the sign: 350 plus 15 becomes 5, but 0 minus 15 stays -15.
    pieces_[selected_].yaw = std::fmod(pieces_[selected_].yaw + degrees, 360.0f);
    return true;
}

// Takes every value from `sizes` except the kind. A road piece also keeps its stored position and
// yaw, while a prop takes those from `sizes`, so the caller must fill them in.
bool EditorCourse::ResizeSelected(const EditorPiece& sizes) {
    if (selected_ < 0) return false;
    Edit();
    EditorPiece& p = pieces_[selected_];
    const PieceKind kind = p.kind;
    const eng::Vec3 at = p.position;
    const float yaw = p.yaw;
    p = sizes;
    p.kind = kind;
    if (IsRoadPiece(kind)) p.position = at, p.yaw = yaw;
    return true;
}

bool EditorCourse::Undo() {
    if (!history_.Undo(pieces_)) return false;
    // The restored list may be shorter than the old selection, so the index is clamped; an empty
    // list gives -1.
    Select(std::min(selected_, int(pieces_.size()) - 1));
    return true;
}

bool EditorCourse::Redo() {
    if (!history_.Redo(pieces_)) return false;
    Select(std::min(selected_, int(pieces_.size()) - 1));
    return true;
}

eng::Vec3 EditorCourse::OpenEnd() const { return Layout().cursor.Position(); }

float EditorCourse::OpenEndYaw() const { return Layout().cursor.Yaw(); }

// For a road piece this is where the cursor stood before laying it, for a prop its own position.
// An index out of range gives the zero vector.
eng::Vec3 EditorCourse::StartOf(int index) const {
    const std::vector<eng::Vec3>& starts = Layout().starts;
    return index >= 0 && index < int(starts.size()) ? starts[size_t(index)] : eng::Vec3(0);
}

int EditorCourse::PieceAt(const eng::Vec3& point) const {
    // The route's stretch nearest the point: each stretch runs to a point some piece laid.
    const Laid& laid = Layout();
    const LevelFile& lf = laid.lf;
    const std::vector<int>& owner = laid.routeOf;
    int best = -1;
    float bestDistance = 0;
    for (size_t k = 1; k < lf.route.size(); ++k) {
        const eng::Vec3 a = lf.route[k - 1].position, b = lf.route[k].position;
        const eng::Vec3 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Projects the point onto the stretch and clamps to its ends: from (0,0,0) to (0,0,10),
        // the point (3,0,4) gives t = 0.4 and distance 3. Coinciding route points would divide by
        // zero, so they use t = 0.
        const float t = len2 > 0 ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = glm::length(point - (a + ab * t));
        // Stretches owned by no piece are skipped, so the result is -1 if no piece laid a stretch.
        // On a tie the earlier stretch wins.
        if (owner[k] >= 0 && (best < 0 || d < bestDistance)) {
            best = owner[k];
            bestDistance = d;
        }
    }
    return best;
}

LevelFile EditorCourse::Export() const {
    LevelFile lf = LaidOut();
    // Set on the copy, because a title change does not refresh the cached layout.
    lf.title = title;
    return lf;
}

namespace {
json V3(const eng::Vec3& v) { return json::array({v.x, v.y, v.z}); }
}  // namespace

std::string EditorCourse::ToText() const {
    const LevelFile lf = Export();
    json doc = json::object();
    doc["index"] = lf.index;
    doc["title"] = lf.title;
    doc["look"] = lf.look;
    if (lf.difficulty >= 0) doc["difficulty"] = lf.difficulty;
    if (!lf.signature.empty()) doc["signature"] = {{"name", lf.signature}, {"route", lf.signatureRoute}};
    doc["water"] = lf.waterHeight;
    doc["start"] = {{"position", V3(lf.startPosition)}, {"rotation", V3(lf.startRotation)}};
    json objects = json::array();
    for (const LevelPlacement& p : lf.objects) {
        json o = {{"template", p.templateName}, {"position", V3(p.position)}, {"rotation", V3(p.rotation)}};
        if (p.scale != eng::Vec3(1)) o["scale"] = V3(p.scale);
        if (!p.fields.empty()) o["fields"] = p.fields;
        objects.push_back(std::move(o));
    }
    doc["objects"] = std::move(objects);
    json route = json::array();
    for (const RoutePoint& r : lf.route) route.push_back({{"position", V3(r.position)}, {"speed", r.speed}});
    doc["route"] = std::move(route);
    json pieces = json::array();
    for (const EditorPiece& p : pieces_) pieces.push_back(p.ToJson());
    doc["editor"] = {{"version", 1}, {"pieces", std::move(pieces)}};
    // The objects and route points of the level the course was started from come first.
    if (hasBase_) doc["editor"]["base"] = {{"objects", base_.objects.size()}, {"route", base_.route.size()}};
    return doc.dump(1) + "\n";
}

// Everything is read into locals first, so a failure returns with the current course untouched.
bool EditorCourse::FromDocument(const json& doc, const LevelFile& level, const std::string& path, std::string& error) {
    auto ed = doc.find("editor");
    if (ed == doc.end()) {
        // A level made elsewhere: kept whole, new pieces go on at the end of its route.
        Import(level);
        return true;
    }
    if (!ed->is_object() || !ed->contains("pieces") || !(*ed)["pieces"].is_array()) {
        error = path + ": editor: expected an object with the editor's list of pieces";
        return false;
    }
    LevelFile base;
    bool hasBase = false;
    if (auto b = ed->find("base"); b != ed->end()) {
        auto count = [&](const char* key, size_t most, size_t& n) {
            auto it = b->is_object() ? b->find(key) : b->end();
            // A count above the level's own list is rejected, so the resizes below can only
            // shorten. Negative and fractional numbers fail the unsigned test.
            if (it == b->end() || !it->is_number_unsigned() || it->get<uint64_t>() > most) return false;
            n = size_t(it->get<uint64_t>());
            return true;
        };
        size_t objects = 0, route = 0;
        if (!count("objects", level.objects.size(), objects) || !count("route", level.route.size(), route)) {
            error = path + ": editor.base: expected the counts of the level's own objects and route points";
            return false;
        }
        base = level;
        base.objects.resize(objects);
        base.route.resize(route);
        hasBase = true;
    }
    const json& list = (*ed)["pieces"];
    if (list.size() > kMaxPieces) {
        error = path + ": editor.pieces: expected at most " + std::to_string(kMaxPieces) + " pieces";
        return false;
    }
    std::vector<EditorPiece> pieces;
    for (size_t i = 0; i < list.size(); ++i) {
        EditorPiece p;
        if (!EditorPiece::FromJson(list[i], path + ": editor.pieces[" + std::to_string(i) + "]", p, error)) return false;
        pieces.push_back(p);
    }
    Clear();
    // Import() clears the pieces, so it has to run before they are assigned. The title comes last,
    // replacing the old one even when it is empty.
    if (hasBase) Import(base);
    pieces_ = std::move(pieces);
    title = level.title;
    return true;
}

void EditorCourse::Clear() {
    // Layout() compares pieces but not the base, so a layout kept across a change of base could
    // pass for current.
    layout_.laid.reset();
    hasBase_ = false;
    base_ = LevelFile{};
    pieces_.clear();
    selected_ = -1;
    history_.Clear();
}

}  // namespace game
