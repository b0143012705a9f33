// The customizing garage's restyling: first-run unlocks, locked previews and their reverts, the
// reset on browsing, the rim swap, rewards, tyre smoke, the colour easing, and the chosen
// spoiler on the car in a level.
#include <cmath>

#include "engine/scene/SceneManager.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/RunState.h"
#include "game/garage/wheels_animation.h"
#include "tests/scenarios/GarageFixture.h"

using namespace game;

using eng::Prefs;
using Kind = carSelection::Kind;

namespace {

// Ties a kind to the names the tests click, so one loop over the rows puts each listed kind
// through the same checks without code of its own.
struct KindCase {
    Kind kind;
    const char* open;    // the top bar's button
    const char* select;  // the option buttons' operation
};
// The order of the rows matters. The grant test takes the spoiler row as kKinds[4], and the
// bar-switch revert opens the row after the one under test, so a row added or moved before the
// spoilers must be matched there.
const KindCase kKinds[] = {
    {Kind::Texture, "carTexturesCustomizeBtn", "Texture"},  {Kind::Color, "carColorsCustomizeBtn", "Colors"},
    {Kind::Rim, "carRimsCustomizeBtn", "Rim"},              {Kind::RimColor, "carRimColorsCustomizeBtn", "RimColors"},
    {Kind::Spoiler, "carSpoilersCustomizeBtn", "Spoiler"},  {Kind::Smoke, "carSmokeCustomizeBtn", "SmokeColor"},
    {Kind::Glass, "carGlassColorsCustomizeBtn", "GlassColors"},
};
// Joins the row's operation and the option number into the button's object name: the spoiler row
// with 2 gives "Spoiler_2".
std::string Option(const KindCase& k, int i) { return std::string(k.select) + "_" + std::to_string(i); }

// Compares each channel, alpha included, within 1e-4. Rounding passes, while a colour that is
// still easing towards its target by more than that does not.
bool Near(const eng::Color& a, const eng::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Whether option i of the open bar shows its lock icon (child 1).
bool LockShown(Garage& g, const KindCase& k, int i) {
    eng::GameObject* b = g.Find(Option(k, i));
    // A missing or hidden button also gives false, so "no lock" means something only while the bar
    // of that kind is open. Callers click k.open first.
    return b && b->ActiveInHierarchy() && b->transform().GetChild(1)->gameObject().ActiveSelf();
}

}  // namespace

TEST(CustomizingGarage, AFreshInstallFreesOptionsZeroAndOneOfEveryKindOnEveryCar) {
    Garage g;
    const int cars = int(g.cs->_PlayerCars.size());
    ASSERT_EQ(cars, game::CarCount());
    for (const KindCase& k : kKinds) {
        // The stored unlocks are checked for every car, but the lock icons below only for the car
        // on show, since the bar draws one car's options at a time.
        for (int v = 0; v < cars; ++v)
            for (int option = 0; option < 6; ++option)
                EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(v, k.kind, option)), option < 2 ? 1 : 0)
                    << k.select << " car " << v << " option " << option;
        ASSERT_TRUE(g.Click(k.open)) << k.open;
        EXPECT_FALSE(LockShown(g, k, 0)) << k.select;
        EXPECT_FALSE(LockShown(g, k, 1)) << k.select;
        EXPECT_TRUE(LockShown(g, k, 2)) << k.select << ": option 2 shows its lock";
    }
}

TEST(CustomizingGarage, TheFirstRunDefaultsNeverLockAGrantedOptionAgain) {
    Garage g;
    // Option 2 is one the first run leaves locked, so the 1 read back after the second load can
    // come only from this write. Defaults written without looking for an earlier value would turn
    // it back to 0.
    Prefs::SetInt(carSelection::UnlockKey(3, Kind::Spoiler, 2), 1);
    g.Load();
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(3, Kind::Spoiler, 2)), 1);
}

TEST(CustomizingGarage, ALockedPreviewOffersTheVideoAndRevertsOnBarSwitchBackAndStart) {
    enum class Revert { BarSwitch, Back, Start };
    const struct {
        Revert how;
        const char* what;
    } reverts[] = {{Revert::BarSwitch, "another bar"}, {Revert::Back, "Back"}, {Revert::Start, "the roster start"}};
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const KindCase& k = kKinds[i];
        for (const auto& r : reverts) {
            // A garage of its own for each pair of kind and revert, 7 x 3 = 21 in all, so that
            // each revert acts on a preview made by the two clicks below.
            Garage g;
            ASSERT_TRUE(g.Click(k.open)) << k.open;
            ASSERT_TRUE(g.Click(Option(k, 2))) << k.select;
            // The locked option is already the current one while it is previewed. This is why
            // leaving it has to put 0 back: otherwise the car would keep an option that was never
            // unlocked.
            EXPECT_EQ(carSelection::Current(k.kind), 2) << k.select;
            EXPECT_TRUE(g.Shown("watchVideoCusBtn")) << k.select;
            EXPECT_FALSE(g.Shown("StoreBuyBtn")) << k.select;
            EXPECT_FALSE(g.Shown("StoreNextBtn")) << k.select;
            switch (r.how) {
                // The next row's bar, wrapping at the end: for the glass row, i = 6, (6 + 1) % 7 =
                // 0 opens the textures. It is thus a different bar for every row.
                case Revert::BarSwitch: ASSERT_TRUE(g.Click(kKinds[(i + 1) % std::size(kKinds)].open)); break;
                case Revert::Back: ASSERT_TRUE(g.Click("Back")); break;
                case Revert::Start: g.Load(); break;
            }
            EXPECT_EQ(carSelection::Current(k.kind), 0) << k.select << " after " << r.what;
            EXPECT_FALSE(g.Shown("watchVideoCusBtn")) << k.select << " after " << r.what;
            if (r.how != Revert::Back) EXPECT_TRUE(g.Shown("StoreNextBtn")) << k.select << " after " << r.what;
        }
    }
}

TEST(CustomizingGarage, RevertedPreviewsPutOptionZeroBackAtOnce) {
    Garage g;
    ASSERT_TRUE(g.Click("carColorsCustomizeBtn"));
    ASSERT_TRUE(g.Click("Colors_4"));
    // Half a second of frames gives the easing time to carry the paint visibly away from where it
    // began.
    g.Run(0.5);
    EXPECT_FALSE(Near(g.Body(0), g.cs->_PlayerColors[0])) << "the locked paint eases in while previewed";
    ASSERT_TRUE(g.Click("carSpoilersCustomizeBtn"));
    // No run comes between the click and this check, so a revert that eased back would still be on
    // its way and fail. Paint 0 is compared with the car's DefaultColor here, not with the
    // palette's entry 0.
    EXPECT_TRUE(Near(g.Body(0), g.Car(0).DefaultColor)) << "back to paint 0, the car's own colour, at once";

    ASSERT_TRUE(g.Click("Spoiler_3"));
    EXPECT_EQ(Garage::OnlyShown(g.Car(0).spoilers), 3);
    ASSERT_TRUE(g.Click("carGlassColorsCustomizeBtn"));
    EXPECT_EQ(Garage::OnlyShown(g.Car(0).spoilers), 0) << "exactly spoiler 0 is left showing";
}

TEST(CustomizingGarage, BrowsingResetsEveryKindAndTheDefaultColours) {
    Garage g;
    for (const KindCase& k : kKinds) {
        ASSERT_TRUE(g.Click(k.open));
        // Option 1 is free from the first run, so opening the next bar does not revert it and all
        // seven choices still stand at 1 when the loop ends. The zeros checked after the browse
        // are then the work of the browse itself.
        ASSERT_TRUE(g.Click(Option(k, 1)));
        EXPECT_EQ(carSelection::Current(k.kind), 1) << k.select;
    }
    // Lets the colour easing and the rim swap get under way, so the browse has real changes to
    // undo.
    g.Run(1);
    ASSERT_TRUE(g.Click("Next_vehicle"));
    for (const KindCase& k : kKinds) EXPECT_EQ(carSelection::Current(k.kind), 0) << k.select;
    // The rim shown before the last swap is kept apart from the seven current choices, so it needs
    // its own check: it must go back to 0 together with the rim.
    EXPECT_EQ(CurrentRun().customizingGarage.previousRim, 0);
    EXPECT_EQ(g.ShownCar(), 1);
    EXPECT_TRUE(Near(g.Body(1), g.Car(1).DefaultColor));
    EXPECT_TRUE(Near(g.cs->rimMat->color, g.cs->DefaultRimColor));
    EXPECT_TRUE(Near(g.cs->GlassMat->color, g.cs->DefaultGlassColor));
    EXPECT_EQ(Garage::OnlyShown(g.Car(1).rims), 0);
    EXPECT_EQ(Garage::OnlyShown(g.Car(1).spoilers), 0);
    EXPECT_FALSE(CurrentRun().customizingGarage.isRotateWheels);
    for (const char* bar : {"carColorsBar", "carRimsBar", "carRimColorsBar", "carSpoilersBar", "carSmokeBar",
                            "carGlassColorsBar", "carTexturesBar"})
        EXPECT_FALSE(g.Shown(bar)) << bar;
    // An easing target left over from the first car would tint the second one during this second,
    // even though its colour was right just after the click.
    g.Run(1);
    EXPECT_TRUE(Near(g.Body(1), g.Car(1).DefaultColor)) << "no easing runs after a browse";
}

TEST(CustomizingGarage, ANewRimSetSlidesTheWheelsInAndSwapsTheSameSetStartsNothing) {
    Garage g;
    ASSERT_TRUE(g.Click("carRimsCustomizeBtn"));
    auto* set0 = g.Car(0).rims[0]->GetComponent<wheels_animation>();
    auto* set1 = g.Car(0).rims[1]->GetComponent<wheels_animation>();
    // Both sets need the component, as the old one slides its wheels in and the new one ends with
    // its wheels out.
    ASSERT_TRUE(set0 && set1);
    ASSERT_TRUE(g.Click("Rim_0"));
    EXPECT_FALSE(set0->MoveToTarget) << "the set already shown starts no swap";

    ASSERT_TRUE(g.Click("Rim_1"));
    // Straight after the click only the first half of the swap has begun: the old set moves to its
    // target, has not started back, and is still the one on show.
    EXPECT_TRUE(set0->MoveToTarget);
    EXPECT_FALSE(set0->MoveToOrignal);
    EXPECT_EQ(Garage::OnlyShown(g.Car(0).rims), 0) << "the old set shows while its wheels slide in";
    // Long enough for both halves: the old wheels in, the sets exchanged, the new wheels out to
    // their resting place.
    g.Run(1.5);
    EXPECT_EQ(Garage::OnlyShown(g.Car(0).rims), 1);
    EXPECT_FLOAT_EQ(set1->FR->transform().LocalPosition().x, set1->FW_Orignal_X_Pos) << "the new set's wheels are out";

    // Set 1 is now the one on show, so a wrongly started swap would raise MoveToTarget on it and
    // not on set 0.
    ASSERT_TRUE(g.Click("Rim_1"));
    EXPECT_FALSE(set1->MoveToTarget) << "the same set again starts no swap";
    g.Run(1);
    EXPECT_EQ(Garage::OnlyShown(g.Car(0).rims), 1);
}

TEST(CustomizingGarage, AGrantUnlocksOnlyThePreviewedSpoilerOfTheShownCar) {
    Garage g;
    ASSERT_TRUE(g.Click("carSpoilersCustomizeBtn"));
    ASSERT_TRUE(g.Click("Spoiler_2"));
    // Calls the reward directly, so this test covers what a grant does without needing an ad.
    g.cs->GrantReward();
    g.engine.Frame(1 / 60.f);
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, Kind::Spoiler, 2)), 1);
    // This key and the two after it each differ from the granted key (car 0, spoiler, option 2) in
    // one part only: the option, the car, then the kind. A grant that ignored one of the three
    // would show up in its own line.
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, Kind::Spoiler, 3)), 0);
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(1, Kind::Spoiler, 2)), 0) << "other cars keep it locked";
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, Kind::Color, 2)), 0) << "other kinds keep it locked";
    EXPECT_EQ(CurrentRun().customizingGarage._currentSpoiler, 2) << "the granted spoiler stays on";
    EXPECT_FALSE(g.Shown("watchVideoCusBtn"));
    EXPECT_TRUE(g.Shown("StoreNextBtn"));
    EXPECT_FALSE(LockShown(g, kKinds[4], 2));
    // The same switch that throws away a locked preview must leave the spoiler alone once it is
    // unlocked.
    ASSERT_TRUE(g.Click("carColorsCustomizeBtn"));
    EXPECT_EQ(CurrentRun().customizingGarage._currentSpoiler, 2) << "a bar switch keeps an unlocked spoiler";
}

TEST(CustomizingGarage, WithNoBarOpenAGrantOnlyResetsTheButtons) {
    Garage g;
    g.cs->GrantReward();
    // Without an open bar there is no preview to unlock, so the grant must not fall back on some
    // kind. Option 2 is the first that starts locked, which makes a stray unlock there visible.
    for (const KindCase& k : kKinds) EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, k.kind, 2)), 0) << k.select;
    EXPECT_TRUE(g.Shown("StoreNextBtn"));
}

TEST(CustomizingGarage, TheWatchVideoButtonUnlocksThroughARewardedVideo) {
    // The second argument sets this garage apart from the next test's, where the same three clicks
    // find no video and only give the notice.
    Garage g({}, true);
    g.Run(2);  // the ad manager loads a video
    ASSERT_TRUE(g.Click("carRimColorsCustomizeBtn"));
    ASSERT_TRUE(g.Click("RimColors_5"));
    ASSERT_TRUE(g.Click("WatchVideo"));
    // The unlock comes from the video's reward and not from the click, so the frames run here have
    // to cover the whole video.
    g.Run(8);
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, Kind::RimColor, 5)), 1);
    EXPECT_EQ(CurrentRun().customizingGarage._currentRimColor, 5);
    EXPECT_FALSE(g.Shown("watchVideoCusBtn"));
}

TEST(CustomizingGarage, WithoutAVideoTheButtonSaysSoAndUnlocksNothing) {
    Garage g;
    ASSERT_TRUE(g.Click("carRimColorsCustomizeBtn"));
    ASSERT_TRUE(g.Click("RimColors_5"));
    ASSERT_TRUE(g.Click("WatchVideo"));
    EXPECT_EQ(CurrentRun().notices.toastString, carSelection::kVideoNotReady);
    EXPECT_EQ(Prefs::GetInt(carSelection::UnlockKey(0, Kind::RimColor, 5)), 0);
}

TEST(CustomizingGarage, TheSmokeBarSmokesEveryCarAndSpinsTheRearWheels) {
    Garage g;
    // Checks the whole roster, hidden cars included, and every emitter under each car's smoke
    // object. A failed ASSERT in here leaves only the lambda, so the test goes on to its next
    // step.
    auto emitting = [&](bool want) {
        for (const cars& c : g.cs->_PlayerCars) {
            ASSERT_TRUE(c.Smoke);
            // Without this, a smoke object with no emitters would pass, as the loop below would
            // have nothing to check.
            ASSERT_GT(c.Smoke->transform().ChildCount(), 0);
            for (eng::Transform* t : c.Smoke->transform().Children())
                EXPECT_EQ(t->gameObject().GetComponent<eng::ParticleSystem>()->IsEmitting(), want) << c.Name;
        }
    };
    emitting(false);
    ASSERT_TRUE(g.Click("carSmokeCustomizeBtn"));
    EXPECT_TRUE(CurrentRun().customizingGarage.isRotateWheels);
    emitting(true);
    // Find may give null, so it is tested before the object is taken; a missing rear wheel then
    // fails at the assert below and does not crash the test.
    eng::GameObject* rr = g.Car(0).rims[0]->transform().Find("RR") ? &g.Car(0).rims[0]->transform().Find("RR")->gameObject()
                                                                 : nullptr;
    ASSERT_NE(rr, nullptr);
    const eng::Quat before = rr->transform().LocalRotation();
    g.Run(0.5);
    EXPECT_NE(rr->transform().LocalRotation(), before) << "the rear wheels spin";
    ASSERT_TRUE(g.Click("SmokeColor_1"));
    const eng::Color& c = g.cs->_SmokeColor[1];
    // Only red, green and blue come from the palette; the alpha is the fixed kSmokeAlpha whatever
    // the palette entry holds.
    EXPECT_TRUE(Near(g.Car(0).Smoke->transform().GetChild(0)->gameObject().GetComponent<eng::ParticleSystem>()->startColor,
                     eng::Color(c.r, c.g, c.b, carSelection::kSmokeAlpha)));
    ASSERT_TRUE(g.Click("carColorsCustomizeBtn"));
    EXPECT_FALSE(CurrentRun().customizingGarage.isRotateWheels);
    emitting(false);
}

TEST(CustomizingGarage, PaintEasesByTheStepLengthTimesTheRateEachPhysicsStep) {
    Garage g;
    // With a rate of 1 the share covered in each step is the step length itself, 0.02 x 1 = 0.02,
    // which is where the 0.98 below comes from.
    g.cs->lerpTime = 1;
    ASSERT_TRUE(g.Click("carColorsCustomizeBtn"));
    const eng::Color start = g.Body(0);
    ASSERT_TRUE(g.Click("Colors_1"));
    const eng::Color target = g.cs->_PlayerColors[1];
    const double t0 = eng::Time::Now();
    g.Run(1);
    // Counts the physics steps from the engine's clock instead of assuming them: 1 second / 0.02
    // gives about 50.
    const int steps = int(std::lround((eng::Time::Now() - t0) / 0.02));
    // Each step keeps 1 - 0.02 of the remaining distance.
    const float left = std::pow(0.98f, float(steps));
    // After 50 steps 0.98^50 is about 0.36, so the paint should still have some 36% of the way to
    // go.
    const float expected = target.r + (start.r - target.r) * left;
    // One step more or less moves the result by about 0.7% of the distance, so 3% forgives some
    // four steps. Only red is compared, so the start and the target must differ in red.
    EXPECT_NEAR(g.Body(0).r, expected, std::abs(start.r - target.r) * 0.03f + 1e-4f);
    EXPECT_GT(std::abs(g.Body(0).r - target.r), 1e-3f) << "an easing, not a jump";
}

TEST(CustomizingGarage, TheChosenSpoilerIsOnTheCarInALevel) {
    const struct {
        int spoiler;
    } cases[] = {{0}, {2}, {3}};
    for (const auto& c : cases) {
        GarageRunValues values;
        eng::Engine engine;
        eng::InputModule input;
        eng::AudioModule audio{eng::AudioBackendKind::Null};
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        // The choice is written into the run state without visiting the garage, and before the
        // level loads, so the test covers only what the level makes of it.
        CurrentRun().customizingGarage._currentSpoiler = c.spoiler;
        engine.Scenes().LoadNow("GamePlay");
        engine.Frame(1 / 60.f);
        engine.Frame(1 / 60.f);
        GameManager* gm = GameManager::Instance.Get();
        ASSERT_TRUE(gm && gm->Player);
        eng::Transform* spoilers = gm->Player->transform().Find("Spoilers");
        ASSERT_NE(spoilers, nullptr);
        // The children of "Spoilers" stand in option order: for case 2, child 2 must be active and
        // every other child inactive.
        for (int i = 0; i < spoilers->ChildCount(); ++i)
            EXPECT_EQ(spoilers->GetChild(i)->gameObject().ActiveSelf(), i == c.spoiler) << "spoiler " << i;
    }
}

TEST(CustomizingGarage, TheChosenRimAndGlassColoursAreOnTheCarInALevel) {
    Garage g;
    ASSERT_TRUE(g.Click("carRimColorsCustomizeBtn"));
    // Options 1 are free, so opening the glass bar keeps the rim colour and the garage can be left
    // with both choices on.
    ASSERT_TRUE(g.Click("RimColors_1"));
    ASSERT_TRUE(g.Click("carGlassColorsCustomizeBtn"));
    ASSERT_TRUE(g.Click("GlassColors_1"));
    g.Run(4);
    // Read after four seconds of easing, and copied by value because the scene that g.cs belongs
    // to is about to be replaced by the level.
    const eng::Color rim = g.cs->rimMat->color, glass = g.cs->GlassMat->color;
    ASSERT_TRUE(g.Click("onNext_vehicleSel"));
    g.Run(3.5);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
    GameManager* gm = GameManager::Instance.Get();
    ASSERT_TRUE(gm && gm->Player);
    int rims = 0, windows = 0;
    // A std::function, since the lambda has to call itself by name to walk the whole tree under
    // the car.
    std::function<void(eng::Transform&)> visit = [&](eng::Transform& t) {
        if (auto* mr = t.gameObject().GetComponent<eng::MeshRenderer>()) {
            if (t.gameObject().Name() == "Rim") {
                ++rims;
                EXPECT_TRUE(Near(mr->GetMaterial(0)->color, rim)) << "a rim of the level car";
            }
            if (t.gameObject().Name() == "Cabin") {
                ++windows;
                EXPECT_TRUE(Near(mr->GetMaterial(0)->color, glass)) << "the level car's windows";
            }
        }
        for (eng::Transform* c : t.Children()) visit(*c);
    };
    visit(gm->Player->transform());
    // The parts are found by object name, so these counts prove the colour checks ran at all;
    // after a rename the walk would find nothing and pass silently.
    EXPECT_GE(rims, 4);
    EXPECT_GE(windows, 1);
}
