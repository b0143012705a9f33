#pragma once
// Something that follows the player's run through a level: told when the car passes a checkpoint
// and the finish line. The ghost of the best run stands above the level rules (it uses
// GameManager), so it derives from this and publishes itself here; the checkpoints and the finish
// lines of stunt levels and races tell it through this and never include it.
#include "engine/scene/Component.h"
#include "engine/scene/Published.h"
#include "engine/scene/Ref.h"

namespace game {

class RunWatcher : public eng::Component {
public:
    // The level's watcher, published when it is created (the newest one); none when the level
    // has no ghost.
    static inline eng::Ref<RunWatcher> Current;

    virtual void OnCheckpoint() = 0;
    virtual void OnFinish() = 0;

protected:
    void Publish() { Current = this; }
    void Unpublish() { eng::Unpublish(Current, this); }
};

}  // namespace game
