#pragma once
// Keeps the road chunks that were switched off behind the car, so that the next chunk of the same
// variant is the old one moved ahead instead of a fresh copy. Over any distance the scene then
// holds only as many chunks as were ever live at once.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class ChunkPool {
public:
    // A chunk of `variant` standing at `position`, unturned and shown: a pooled one when there is
    // one, else a new copy. Its exit triggers are ready to report.
    eng::GameObject* Take(const eng::GameObject& variant, const eng::Vec3& position);
    // Takes back a chunk made by Take, hidden.
    void Give(eng::GameObject& chunk, const eng::GameObject& variant);

    int FreeCount() const { return int(free_.size()); }
    // Chunks made from scratch so far.
    int CreatedCount() const { return created_; }

private:
    struct Entry {
        const eng::GameObject* variant;
        eng::Ref<eng::GameObject> chunk;
    };
    std::vector<Entry> free_;
    int created_ = 0;
};

}  // namespace game
