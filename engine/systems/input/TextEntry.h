#pragma once
// TextEntry: typed text on its way from the platform to the interface. While a field wants text
// (Start), the SDL side queues what the player types — committed text, the input method's
// composition, Backspace and Return, key repeats included — and the focused input field takes
// the queue each frame. Starting and stopping also open and close the platform's text entry (the
// input method's window by the field, the phone's keyboard) through the handler the SDL side sets.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace eng {

class TextEntry {
public:
    enum class EditKind { Insert, Compose, Backspace, Submit };
    struct Edit {
        EditKind kind = EditKind::Insert;
        std::string text;  // Insert and Compose only
        bool operator==(const Edit&) const = default;
    };

    // A field took focus; `screenRect` is where it is (pixels, origin bottom-left).
    static void Start(const Rect& screenRect);
    // No field wants text any more; what was queued is dropped.
    static void Stop();
    static bool Active();

    // Queued only while active.
    static void Push(Edit edit);
    // Every edit since the last call, oldest first.
    static std::vector<Edit> Take();

    // on, rect -> the platform starts or stops its text entry. Empty: nothing to open.
    using PlatformHandler = std::function<void(bool on, const Rect& screenRect)>;
    static void SetPlatformHandler(PlatformHandler handler);
};

}  // namespace eng
