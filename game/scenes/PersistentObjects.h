#pragma once
// The objects that live for the whole run (the ad placement manager, the save-file keys, the
// interface-sound and music players). They are made with the
// first scene that is built, whichever it is (the splash, or the scene named by --scene), before
// that scene's own objects, so the scene's controllers find them when they are created.
#include "engine/scene/SceneManager.h"

namespace game {

// Adds to `scene` each persistent object that does not exist yet.
void AddPersistentObjects(eng::Scene& scene);
// A builder that first adds the persistent objects, then builds the scene.
eng::SceneBuilder WithPersistentObjects(eng::SceneBuilder build);

}  // namespace game
