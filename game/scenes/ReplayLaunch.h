#pragma once
// Starting the viewer of a kept run: the run's level is launched as the menu would launch it,
// without its intro, and the level shows the run instead of being played.
#include <string>

#include "engine/scene/Component.h"
#include "game/ghost/GhostFile.h"

namespace game {

// Readies `run` for watching; `scene` gets the scene to load. false with one message when its
// level or car cannot be started.
bool PrepareReplay(const GhostRun& run, std::string& scene, std::string& error);

// The level selection's WATCH BEST buttons: each watches its level's kept run.
class WatchBest : public eng::Component {
public:
    void Watch(int level);
    static void Describe(eng::ClassInfo<WatchBest>& c);
};

}  // namespace game
