#pragma once
// PointerFeed: where the UI's event system gets pointer and touch changes from. The input module
// implements it from its touches and mouse; the window runner installs an SDL-backed feed when
// no other feed is set. Positions are screen pixels, origin bottom-left, x right, y up (the same
// frame as eng::Input). Each pointer has an id that stays the same from Down to Up: the mouse
// and every finger are separate pointers, so on-screen controls work with touch and mouse at once.
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerChange {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
};

class PointerFeed {
public:
    static constexpr int kMouseId = 1000;  // the mouse's pointer id

    virtual ~PointerFeed() = default;
    // Appends every change since the previous call, oldest first. A pointer that goes down and
    // up between two calls reports both changes.
    virtual void Poll(std::vector<PointerChange>& out) = 0;

    // The feed the event system reads (not owned); nullptr for none.
    static void SetCurrent(PointerFeed* feed);
    static PointerFeed* Current();
};

}  // namespace eng
