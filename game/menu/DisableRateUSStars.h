#pragma once
// DisableRateUSStars: on a rating star row. Shown, the row starts the menu's rating at five
// stars and brings its stars back a moment later; hidden, it puts every star out.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/menu/menu_manager.h"

namespace game {

class DisableRateUSStars : public eng::Component {
public:
    static constexpr float kStarsBackAfter = 0.15f;  // seconds: the row's stars pop back in

    std::vector<eng::Ref<eng::GameObject>> stars;

    void OnEnable() override {
        if (menu_manager* m = menu_manager::instance.Get()) m->star = 5;
        Invoke("StarsBack", kStarsBackAfter);
    }
    void OnDisable() override {
        for (auto& s : stars)
            if (s) s->SetActive(false);
    }
    void EnableAllStars() {
        for (auto& s : stars)
            if (s) s->SetActive(true);
    }
    // The stars coming back after the row shows: all five, unless the player picked a rating
    // before they came (then the stars that pick lit stay, so what is lit is what is kept).
    void StarsBack() {
        if (menu_manager* m = menu_manager::instance.Get(); m && m->star != 5) return;
        EnableAllStars();
    }

    static void Describe(eng::ClassInfo<DisableRateUSStars>& c) {
        c.Method("EnableAllStars", &DisableRateUSStars::EnableAllStars);
        c.Method("StarsBack", &DisableRateUSStars::StarsBack);
    }
};

}  // namespace game
