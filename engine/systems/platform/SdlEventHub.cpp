/*
 * Keeps handlers in one shared list and calls them for each event in the order they joined.
 */
#include "engine/systems/platform/SdlEventHub.h"

#include <algorithm>

namespace eng {

namespace {
struct HubState {
    std::vector<std::pair<int, SdlEventHub::Handler>> handlers;
    // Ids count up from 1 and are not reused after Unsubscribe.
    int next = 1;
};
HubState& State() {
    static HubState s;
    return s;
}
}  // namespace

int SdlEventHub::Subscribe(Handler handler) {
    auto& s = State();
    s.handlers.emplace_back(s.next, std::move(handler));
    return s.next++;
}

void SdlEventHub::Unsubscribe(int id) {
    std::erase_if(State().handlers, [id](auto& h) { return h.first == id; });
}

void SdlEventHub::Dispatch(const SDL_Event& event) {
    // A copy: a handler may unsubscribe itself while running.
    auto copy = State().handlers;
    // Changes to the list during this loop take effect from the next Dispatch.
    for (auto& h : copy) h.second(event);
}

bool SdlEventHub::HasSubscribers() { return !State().handlers.empty(); }

}  // namespace eng
