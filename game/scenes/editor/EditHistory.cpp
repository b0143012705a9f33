#include "game/scenes/editor/EditHistory.h"

namespace game {

void EditHistory::Record(const std::vector<EditorPiece>& before) {
    undo_.push_back(before);
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

bool EditHistory::Undo(std::vector<EditorPiece>& pieces) {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(pieces));
    pieces = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool EditHistory::Redo(std::vector<EditorPiece>& pieces) {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(pieces));
    pieces = std::move(redo_.back());
    redo_.pop_back();
    return true;
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace game
