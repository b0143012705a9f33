#include "game/scenes/editor/EditHistory.h"

namespace game {

void EditHistory::Record(const std::vector<EditorPiece>& before) {
    // The snapshot goes into storage the history already holds (the step dropped past the limit,
    // or one given back by a redo that can no longer happen): an edit copies the pieces but asks
    // the heap for nothing, so it costs the same on a course of a thousand pieces after hours of
    // editing as on a fresh one.
    std::vector<EditorPiece> snapshot;
    if (undo_.size() >= kMaxSteps) {
        snapshot = std::move(undo_.front());
        undo_.pop_front();
    } else if (!spare_.empty()) {
        snapshot = std::move(spare_.back());
        spare_.pop_back();
    }
    if (snapshot.capacity() < before.size()) snapshot.reserve(before.size() + before.size() / 4 + 16);
    snapshot.assign(before.begin(), before.end());
    undo_.push_back(std::move(snapshot));
    for (auto& r : redo_)
        if (spare_.size() < kMaxSpare) spare_.push_back(std::move(r));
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
    spare_.clear();
}

}  // namespace game
