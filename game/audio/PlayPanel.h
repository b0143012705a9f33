#pragma once
// What the music asks of a running level: whether the level's play panel is up (the music drops
// behind the pause, completion and failure panels). The level controller stands above the music
// player, implements this and publishes itself here.
#include "game/state/PublishedAs.h"

namespace game {

class PlayPanel {
public:
    static inline PublishedAs<PlayPanel> current;

    virtual bool PlayPanelShown() const = 0;

protected:
    ~PlayPanel() = default;
};

}  // namespace game
