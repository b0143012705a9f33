#pragma once
// SdlEventHub: the window runner polls SDL once per frame and hands every event to each
// subscriber here (input, UI text entry, audio device changes, ...). Subscribers include SDL
// themselves; this header only forward-declares the event so it costs nothing to include.
#include <functional>
#include <utility>
#include <vector>

union SDL_Event;

namespace eng {

class SdlEventHub {
public:
    using Handler = std::function<void(const SDL_Event&)>;

    // Returns an id for Unsubscribe. Handlers run in subscription order.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);
    // Called by the window runner for every polled event.
    static void Dispatch(const SDL_Event& event);
    static bool HasSubscribers();
};

}  // namespace eng
