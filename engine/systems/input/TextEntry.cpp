/*
 * Keeps one shared text entry state: an active flag, a queue of edits and the platform's handler.
 * Start and Stop both empty the queue before telling the handler, and Push drops edits outside
 * that span.
 */
#include "engine/systems/input/TextEntry.h"

namespace eng {

namespace {
struct State {
    bool active = false;
    std::vector<TextEntry::Edit> queue;
    TextEntry::PlatformHandler handler;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void TextEntry::Start(const Rect& screenRect) {
    S().active = true;
    S().queue.clear();
    if (S().handler) S().handler(true, screenRect);
}

void TextEntry::Stop() {
    // A second Stop in a row must not reach the handler again.
    if (!S().active) return;
    S().active = false;
    S().queue.clear();
    if (S().handler) S().handler(false, {});
}

bool TextEntry::Active() { return S().active; }

void TextEntry::Push(Edit edit) {
    if (S().active) S().queue.push_back(std::move(edit));
}

std::vector<TextEntry::Edit> TextEntry::Take() {
    std::vector<Edit> out;
    out.swap(S().queue);
    return out;
}

void TextEntry::SetPlatformHandler(PlatformHandler handler) { S().handler = std::move(handler); }

}  // namespace eng
