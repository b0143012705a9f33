#pragma once
// Undo and redo for the course editor: each edit records the pieces as they were before it.
// Whole snapshots keep it simple and exact (a course is a few hundred small pieces at most), and
// undoing then redoing gives back the very same course.
#include <cstddef>
#include <deque>
#include <vector>

#include "game/scenes/editor/EditorPiece.h"

namespace game {

class EditHistory {
public:
    // Steps kept; the oldest is dropped past it.
    static constexpr size_t kMaxSteps = 200;

    // Before an edit: remembers `before` and forgets anything that was undone.
    void Record(const std::vector<EditorPiece>& before);
    // Swaps `pieces` with the state before the last edit; false when there is none.
    bool Undo(std::vector<EditorPiece>& pieces);
    bool Redo(std::vector<EditorPiece>& pieces);
    size_t UndoSteps() const { return undo_.size(); }
    size_t RedoSteps() const { return redo_.size(); }
    void Clear();

private:
    std::deque<std::vector<EditorPiece>> undo_, redo_;
    // Snapshots' storage to reuse (see Record); a few are enough for undo-then-edit.
    static constexpr size_t kMaxSpare = 4;
    std::vector<std::vector<EditorPiece>> spare_;
};

}  // namespace game
