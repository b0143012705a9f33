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
        Invoke("EnableAllStars", kStarsBackAfter);
    }
    void OnDisable() override {
        for (auto& s : stars)
            if (s) s->SetActive(false);
    }
    void EnableAllStars() {
        for (auto& s : stars)
            if (s) s->SetActive(true);
    }

    static void Describe(eng::ClassInfo<DisableRateUSStars>& c) {
        c.Method("EnableAllStars", &DisableRateUSStars::EnableAllStars);
    }
};

}  // namespace game
