// Both garages show a car through one showroom copy: its tyres stand on the surface under it
// (the menu's turntable and podium, the customizing garage's platform), and the hidden options
// come along hidden.
#include <algorithm>
#include <limits>

#include "engine/systems/render/MeshRenderer.h"
#include "game/scenes/CarTemplates.h"
#include "tests/scenarios/GarageFixture.h"

namespace {

// The lowest world height of the meshes named `name` under `root` that show with it.
float LowestOf(const eng::Transform& root, const std::string& name) {
    // Starting from the largest float means a car with no matching mesh returns that huge value,
    // so the callers' near checks fail instead of passing on nothing.
    float low = std::numeric_limits<float>::max();
    // A lambda cannot name itself in its own body, so it receives itself as self in order to
    // recurse.
    const auto visit = [&](const auto& self, const eng::Transform& t) -> void {
        // An inactive child drops out with its whole subtree, but the root's own flag is ignored,
        // so a car that is switched off as a whole can still be measured.
        if (&t != &root && !t.gameObject().ActiveSelf()) return;
        if (auto* mr = t.gameObject().GetComponent<eng::MeshRenderer>(); mr && mr->mesh && t.gameObject().Name() == name) {
            const eng::Vec3 lo = mr->mesh->BoundsMin(), hi = mr->mesh->BoundsMax();
            // The three bits of c pick the low or high bound per axis: c = 5 gives hi.x, lo.y,
            // hi.z. All eight corners are tried because a rotated tyre can have any of them
            // lowest.
            for (int c = 0; c < 8; ++c)
                low = std::min(low, t.TransformPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}).y);
        }
        for (const eng::Transform* c : t.Children()) self(self, *c);
    };
    visit(visit, root);
    return low;
}

// The top of a drawn surface.
float TopOf(const eng::GameObject& o) {
    // One corner stands for the whole top, which holds only while the object is not tilted. The
    // object must have a mesh renderer with a mesh.
    auto* mr = o.GetComponent<eng::MeshRenderer>();
    return o.transform().TransformPoint(mr->mesh->BoundsMax()).y;
}

// The tolerance works both ways: a car floating above the surface fails just as one sunk into it
// does.
constexpr float kTouch = 0.02f;  // tyres within 2 cm of the surface stand on it

}  // namespace

TEST(ShowroomCar, EveryCarStandsOnItsSurfaceInBothGarages) {
    {
        MainMenu menu(MainMenu::Returning);
        ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
        ASSERT_TRUE(menu.Click("ModeSelection_Btn_0"));
        ASSERT_TRUE(menu.Click("SelectLevelBtn_lvlSec_0"));
        const float platter = TopOf(*menu.Find("Turntable"));
        // Without this count, an empty or short vehicle list would let the loop below pass
        // unnoticed.
        ASSERT_EQ(int(menu.mm->Vehicles.size()), game::CarCount());
        for (size_t i = 0; i < menu.mm->Vehicles.size(); ++i)
            EXPECT_NEAR(LowestOf(menu.mm->Vehicles[i]->transform(), "Tyre"), platter, kTouch)
                << "menu garage, car " << i << ": the tyres stand on the turntable";
        const float podium = TopOf(*menu.Find("Podium"));
        EXPECT_NEAR(LowestOf(menu.Find("ShowcaseCar")->transform(), "Tyre"), podium, kTouch)
            << "main menu: the showcase car stands on its podium";
    }
    // The menu fixture went out of scope with the block above, so the two fixtures never exist
    // together.
    Garage g;
    const float platform = TopOf(*g.Find("Platform"));
    for (size_t i = 0; i < g.cs->_PlayerCars.size(); ++i)
        EXPECT_NEAR(LowestOf(g.cs->_PlayerCars[i].car->transform(), "Tyre"), platform, kTouch)
            << "customizing garage, car " << i << ": the tyres stand on the platform";
}

TEST(ShowroomCar, TheHiddenOptionsComeAlongHiddenAndTheSmokeIsStill) {
    MainMenu menu;
    const eng::Transform& car = menu.mm->Vehicles[0]->transform();
    // The template is the reference, so a change to which options it shows needs no edit here.
    const eng::Transform& tmpl = game::PlayerCarTemplate(0)->transform();
    for (const char* group : {"Rims", "Spoilers"}) {
        const eng::Transform* mine = car.Find(group);
        const eng::Transform* theirs = tmpl.Find(group);
        ASSERT_TRUE(mine && theirs) << group;
        // Equal counts also keep the index loop below within both child lists.
        ASSERT_EQ(mine->ChildCount(), theirs->ChildCount()) << group << ": every option is there";
        for (int i = 0; i < mine->ChildCount(); ++i)
            EXPECT_EQ(mine->GetChild(i)->gameObject().ActiveSelf(), theirs->GetChild(i)->gameObject().ActiveSelf())
                << group << " " << i << ": shown or hidden as on the template";
    }
    for (const char* left : {"Wheels", "canvas", "All Audio Sources", "BoostEffect"})
        EXPECT_EQ(car.Find(left), nullptr) << left << " stays with the level's car";
    for (const char* emitter : {"Smoke/Smoke_RR", "Smoke/Smoke_RL"}) {
        const eng::Transform* e = car.Find(emitter);
        ASSERT_NE(e, nullptr) << emitter;
        auto* ps = e->gameObject().GetComponent<eng::ParticleSystem>();
        ASSERT_NE(ps, nullptr) << emitter;
        EXPECT_FALSE(ps->playOnAwake) << emitter << ": the smoke waits for the garage's smoke bar";
    }
}
