#pragma once
// AdOverlay: what the local ad service puts on screen, drawn as a canvas above the game: a strip
// for each banner on screen, and for a full-screen ad a dark page with its title, the countdown of
// a rewarded video, its skip button and, once allowed, its close button. It follows the service
// after every frame; while a full-screen ad suspends the frames the runner calls Refresh() itself
// before it draws. Presses reach the ad through AdService::Click (the runner hands them over
// before the game sees them), so the widgets here only show.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace eng {

class Scene;
class Text;

class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 1000;

    // Builds the overlay canvas in `scene` (the persistent scene, so it outlives every load).
    static AdOverlay* Create(Scene& scene);

    void OnLateUpdate() override { Refresh(); }
    void Refresh();

    Ref<GameObject> page, closeButton, skipButton;
    Ref<Text> title, countdown;
    std::vector<Ref<GameObject>> banners;

private:
    GameObject* BannerStrip(size_t index);
};

}  // namespace eng
