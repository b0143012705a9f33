// The look chosen in the customizing garage is the look of the car in the level, kind by kind,
// and the garage opens on the car as it is: its own paint until another is chosen.
#include "game/state/RunState.h"
#include "tests/scenarios/GarageFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/ui/Image.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace {
bool Near(const eng::Color& a, const eng::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}
eng::Material* BodyOf(eng::GameObject& car) {
    eng::Transform* body = car.transform().Find("Body");
    auto* mr = body ? body->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    return mr ? mr->GetMaterial(0) : nullptr;
}
}  // namespace

TEST(GarageLook, TheGarageOpensOnTheCarInItsOwnPaint) {
    Garage g;
    EXPECT_TRUE(Near(g.Body(0), g.Car(0).DefaultColor)) << "no paint chosen: the factory colour, not palette entry 0";
    ASSERT_TRUE(g.Click("carColorsCustomizeBtn"));
    g.Run(2);
    EXPECT_TRUE(Near(g.Body(0), g.Car(0).DefaultColor)) << "opening the paint bar keeps the car as it is";
    // The first swatch shows that colour, so the mark on it says what the car wears.
    eng::GameObject* swatch = g.Find("Colors_0");
    ASSERT_NE(swatch, nullptr);
    EXPECT_TRUE(Near(swatch->GetComponent<eng::Image>()->color, g.Car(0).DefaultColor));
    ASSERT_TRUE(g.Click("Colors_1"));
    g.Run(8);
    EXPECT_TRUE(Near(g.Body(0), g.cs->_PlayerColors[1]));
    ASSERT_TRUE(CurrentRun().customizingGarage.wornPaint.has_value());
    EXPECT_TRUE(Near(*CurrentRun().customizingGarage.wornPaint, g.cs->_PlayerColors[1]))
        << "the paint is kept for the level";
    ASSERT_TRUE(g.Click("Colors_0"));
    EXPECT_FALSE(CurrentRun().customizingGarage.wornPaint.has_value()) << "back to the factory paint";
}

TEST(GarageLook, TheLevelCarWearsThePaintSkinRimsAndSmokeChosen) {
    const eng::Color red{0.88f, 0.1f, 0.12f, 1}, blueSmoke{0.3f, 0.55f, 1.0f, 0.6f};
    struct Case {
        bool styled;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.styled ? "styled" : "factory");
        StuntLevel lv(0, nullptr, [&] {
            eng::Prefs::SetInt(SaveKeys::CurrentVehicle, 2);
            if (!c.styled) return;
            CurrentRun().customizingGarage._currentTex = 3;
            CurrentRun().customizingGarage._currentRim = 2;
            CurrentRun().customizingGarage.wornPaint = red;
            CurrentRun().customizingGarage.wornSmoke = blueSmoke;
        });
        lv.Run(0.1);
        eng::GameObject& car = lv.Car();
        eng::Material* body = BodyOf(car);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->color == red, c.styled) << "the paint";
        EXPECT_EQ(body->texture, BodyTextures(2)[c.styled ? 3 : 0]) << "the skin";
        eng::Transform* rims = car.transform().Find("Rims");
        ASSERT_NE(rims, nullptr);
        for (int i = 0; i < rims->ChildCount(); ++i)
            EXPECT_EQ(rims->GetChild(i)->gameObject().ActiveSelf(), i == (c.styled ? 2 : 0)) << "rim set " << i;
        eng::Transform* smoke = car.transform().Find("Smoke");
        ASSERT_NE(smoke, nullptr);
        ASSERT_GT(smoke->ChildCount(), 0);
        auto* ps = smoke->GetChild(0)->gameObject().GetComponent<eng::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(Near(ps->startColor, blueSmoke), c.styled) << "the smoke";
        // The car's own paint: the template keeps its colour for the next car built from it.
        EXPECT_FALSE(Near(BodyOf(*PlayerCarTemplate(2))->color, red));
    }
}
