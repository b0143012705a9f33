#pragma once
// A course being built in the editor: its pieces in laying order, the selected piece, and the
// edit history. Road pieces snap to the open end of the road laid before them; props stand where
// they are put and turn freely. Export() lays the whole course into a level (objects and the
// autopilot's route on the road's centre line) in the format of the shipped levels.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/scenes/editor/EditHistory.h"
#include "game/scenes/editor/EditorPiece.h"
#include "game/stunt/LevelFile.h"

namespace game {

class EditorCourse {
public:
    static constexpr size_t kMaxPieces = 2000;
    // The level index a player's course is stored under (the first career's mapping of the world).
    static constexpr int kCourseIndex = 0;

    std::string title = "My course";

    const std::vector<EditorPiece>& Pieces() const { return pieces_; }
    // The selected piece's index, -1 for none.
    int Selected() const { return selected_; }

    // Lays a piece of `kind` with its default sizes: a road piece at the open end, a prop on the
    // road just laid, facing along it. Selects it. false when the course is full.
    bool Add(PieceKind kind);
    bool Add(const EditorPiece& piece);
    void Select(int index);
    // Deletes the selected piece; false when nothing is selected.
    bool DeleteSelected();
    // Moves the selected prop by `delta` (level units) and turns it by `degrees`.
    bool MoveSelected(const eng::Vec3& delta);
    bool RotateSelected(float degrees);
    // Replaces the selected piece's sizes (its kind stays).
    bool ResizeSelected(const EditorPiece& sizes);
    bool Undo();
    bool Redo();
    const EditHistory& History() const { return history_; }

    // Where the next road piece starts and its heading (the course's open end).
    eng::Vec3 OpenEnd() const;
    float OpenEndYaw() const;
    // Where the road piece at `index` starts (its snapping point).
    eng::Vec3 StartOf(int index) const;

    // The road piece whose stretch of the route passes nearest `point` (level units): where a
    // car that fell or stuck there was. -1 when the course has no route of its own.
    int PieceAt(const eng::Vec3& point) const;

    // The course as a level: every piece laid in order, the route along the road's centre line.
    LevelFile Export() const;
    // The same without the title, kept between edits: laying a piece at the end lays only that
    // piece, and what was laid before stays where it is (the editor draws only the new objects).
    // Valid until the course changes.
    const LevelFile& LaidOut() const;
    // The file's text: the level plus the editor's own list of pieces (key "editor"), which the
    // game's level reader passes over.
    std::string ToText() const;
    // Reads the course back from a level document and the level read from it: the editor's list
    // of pieces, or (a level made elsewhere) the whole level as the base. false with a message.
    bool FromDocument(const nlohmann::json& doc, const LevelFile& level, const std::string& path, std::string& error);
    // Starts over with an empty course (no history).
    void Clear();
    // Starts from a level made elsewhere (a shipped level): its objects, route, start and look are
    // kept as they are, and new road pieces snap to the end of its route. No history.
    void Import(const LevelFile& level);
    bool HasBase() const { return hasBase_; }

private:
    struct Laid;
    // The laid-out course, kept between edits. It is checked against the pieces before each use
    // (the pieces it laid must begin the course's), so an edit anywhere but the end lays the
    // course afresh; a copy of the course starts without one.
    struct LayoutCache {
        std::unique_ptr<Laid> laid;
        LayoutCache();
        ~LayoutCache();
        LayoutCache(const LayoutCache&);
        LayoutCache(LayoutCache&&) noexcept;
        LayoutCache& operator=(const LayoutCache&);
        LayoutCache& operator=(LayoutCache&&) noexcept;
    };
    const Laid& Layout() const;
    mutable LayoutCache layout_;

    void Edit();  // records the state before an edit
    const LevelFile* Base() const;
    bool hasBase_ = false;
    LevelFile base_;  // the level the course was started from, when it was
    std::vector<EditorPiece> pieces_;
    int selected_ = -1;
    EditHistory history_;
};

}  // namespace game
