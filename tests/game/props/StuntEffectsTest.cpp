// The scripted stunt effects and the player-triggered platforms: the sliding-in object, the
// collapsing patch, the carriers, the crack mark, the proximity looks, dust, the delayed target,
// the memory gate and self-destruction.
#include <gtest/gtest.h>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/props/Animation01.h"
#include "game/props/Animation04.h"
#include "game/props/Crack.h"
#include "game/props/EnableDisableParticles.h"
#include "game/props/MovePosition.h"
#include "game/props/SelfDestory.h"
#include "game/props/activeDustPati.h"
#include "game/props/disableAfterDelay.h"
#include "game/props/meshDisabler.h"
#include "game/props/patch_down.h"
#include "game/props/turn_transparent.h"
#include "tests/game/props/PropsWorld.h"

using namespace props_test;
using namespace game;
using eng::Vec3;

namespace {

// Puts each effect in a small physics world, triggers it by moving a car or another body, or by
// switching an object on, and checks the state after a measured time. Zone, Renderer and
// FloatingCar build the pieces, and Move drives most of the enter and leave steps. Components get
// their fields before the first frame or activation that uses them. Many checks bracket a delay,
// with one reading shortly before it ends and one shortly after.
struct StuntEffects : PropsWorld {
    // A trigger box at `at`; the car is moved in and out of it with Enter and Leave.
    eng::GameObject* Zone(const char* name, const Vec3& at, const Vec3& size = {6, 4, 6}) {
        eng::GameObject* z = Object(name, at);
        auto* b = z->AddComponent<eng::BoxCollider>();
        b->size = size;
        b->SetTrigger(true);
        return z;
    }
    // Teleports the car, stops it so that it does not drift out of place, and wakes it because a
    // sleeping body might not report its new contacts. The three frames let the trigger events
    // arrive, and they count toward any delay the arrival starts.
    void Move(eng::Rigidbody* car, const Vec3& p) {
        car->transform().SetPosition(p);
        car->SetVelocity(Vec3(0));
        car->WakeUp();
        Frames(3);
    }
    // Makes a unit box as a child at the parent's position, so the look stays with its zone while
    // remaining a separate object that an effect can change.
    eng::MeshRenderer* Renderer(eng::GameObject* parent, std::shared_ptr<eng::Material> m) {
        eng::GameObject* o = Object("Look", parent->transform().Position(), parent);
        return o->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(Vec3(1)), std::move(m));
    }
    // A car hanging in the air (no gravity) so it stays where a test puts it.
    eng::Rigidbody* FloatingCar(const Vec3& at) {
        eng::Rigidbody* car = Car(at);
        car->SetUseGravity(false);
        return car;
    }
};

}  // namespace

TEST_F(StuntEffects, MovePositionShowsAndSlidesOnlyOnThePlayersArrival) {
    eng::GameObject* zone = Zone("Zone", {0, 2, 20});
    eng::GameObject* bridge = Object("Bridge", {0, -15, 40});
    auto* m = zone->AddComponent<MovePosition>();
    m->targetObject = bridge;
    m->targetPosition = {0, 0, 40};
    m->speed = 10;
    eng::Rigidbody* car = FloatingCar({0, 2, 0});
    Run(1);
    // The test never hides the bridge itself: the component has done so while waiting for the car.
    EXPECT_FALSE(bridge->ActiveSelf());
    EXPECT_FLOAT_EQ(bridge->transform().LocalPosition().y, -15);
    Move(car, {0, 2, 20});
    EXPECT_TRUE(bridge->ActiveSelf());
    Run(0.5);
    // 10 units a second toward its destination.
    EXPECT_NEAR(bridge->transform().LocalPosition().y, -15 + 10 * (0.5 + 2 * kFrame), 0.25f);
    Move(car, {0, 2, 0});
    // The whole way is 15 units, 1.5 seconds at speed 10, so two seconds are enough for it to
    // arrive even though the car has left.
    Run(2);
    EXPECT_FLOAT_EQ(bridge->transform().LocalPosition().y, 0);
    EXPECT_TRUE(bridge->ActiveSelf());  // leaving changes nothing: it rests there for good
}

TEST_F(StuntEffects, PatchFallsUnderTheCarAfterAFifthOfASecondAndFreezesAtTheWater) {
    eng::GameObject* water = Zone("Water", {0, -30, 20}, {100, 2, 100});
    water->SetTag("water");
    eng::GameObject* patch = Object("Patch", {0, 0, 20});
    patch->AddComponent<eng::BoxCollider>()->size = {10, 1, 10};
    // The patch has two boxes: a solid one from -0.5 to 0.5 and this trigger from 0 to 3 above its
    // centre. A car at height 2 spans 1.5 to 2.5, so it enters the trigger without touching the
    // solid box.
    auto* trig = patch->AddComponent<eng::BoxCollider>();
    trig->center = {0, 1.5f, 0};
    trig->size = {10, 3, 10};
    trig->SetTrigger(true);
    auto* rb = patch->AddComponent<eng::Rigidbody>();
    // Kinematic keeps the patch hanging in place; its release shows as this flag turning false.
    rb->SetKinematic(true);
    rb->SetMass(500);
    auto* p = patch->AddComponent<patch_down>();
    eng::Rigidbody* car = FloatingCar({0, 2, 0});
    Run(0.5);
    EXPECT_TRUE(rb->IsKinematic());
    Move(car, {0, 2, 20});  // the car is over it
    const double touched = Now();
    EXPECT_TRUE(p->_isTrigger);
    // Eight frames here and the three inside Move make 11, about 0.183 seconds since the car was
    // placed, so the 0.2-second delay cannot have run out yet.
    Run(0.2 - 4 * kFrame);
    EXPECT_TRUE(rb->IsKinematic());
    // Seven more frames bring the total to 18, or 0.3 seconds, well past the delay.
    Run(0.05 + 4 * kFrame);
    EXPECT_FALSE(rb->IsKinematic());
    EXPECT_GT(Now() - touched, 0.19);
    // It falls, never rises, and freezes turned to (0, -90, 0) at the water.
    patch->transform().SetEulerAngles({25, 40, 10});
    float lastY = patch->transform().Position().y;
    bool rose = false;
    RunWatching(4, [&] {
        // Compares each frame with the one before it, so a brief bounce is caught even if the
        // patch ends lower; the margin absorbs rounding.
        rose |= patch->transform().Position().y > lastY + 1e-4f;
        lastY = patch->transform().Position().y;
    });
    EXPECT_FALSE(rose);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_FALSE(p->_isTrigger);
    // The water's top is at -29 and the patch reaches half a unit below its centre, so it meets
    // the water at about -28.5.
    EXPECT_LT(patch->transform().Position().y, -25);
    const Vec3 e = patch->transform().EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 270, 1e-3f);  // -90 read back in 0..360
    EXPECT_NEAR(e.z, 0, 1e-3f);
    const float rest = patch->transform().Position().y;
    // Another second shows that the patch really is held and does not sink on through the trigger.
    Run(1);
    EXPECT_FLOAT_EQ(patch->transform().Position().y, rest);
}

TEST_F(StuntEffects, CarrierCarriesTheCarReleasesItInPlaceAndLaunchesItForward) {
    Ground();
    eng::GameObject* carrier = Object("Carrier", {0, 3, 0});
    eng::GameObject* seat = Object("Seat", {0, 3.5f, 0}, carrier);
    seat->transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto* a = carrier->AddComponent<Animation04>();
    a->Parent = seat;
    a->_force = 10000;
    // The car starts far from the carrier, so finding it on the seat after one frame proves that
    // it was fetched there.
    eng::Rigidbody* car = Car({20, 0.5f, 20}, 1000);
    Frames(1);
    EXPECT_EQ(car->transform().Parent(), &seat->transform());
    EXPECT_NEAR(glm::distance(car->transform().Position(), Vec3(0, 3.5f, 0)), 0, 1e-4f);
    // It rides the carrier, held against gravity.
    for (int i = 0; i < 60; ++i) {
        // The carrier climbs 0.1 and moves 0.2 along z per frame. The last pass has i = 59, hence
        // the 5.9 and 11.8 expected below.
        carrier->transform().SetPosition({0, 3 + i * 0.1f, i * 0.2f});
        Frames(1);
    }
    const Vec3 carried = car->transform().Position();
    EXPECT_NEAR(glm::distance(carried, Vec3(0, 3.5f + 5.9f, 11.8f)), 0, 1e-3f);
    // Releasing must keep the world pose: if only the parent were cleared, the car's small local
    // offset would be read as a world position and it would jump to near the origin.
    a->SetParentNull();
    EXPECT_EQ(car->transform().Parent(), nullptr);
    EXPECT_NEAR(glm::distance(car->transform().Position(), carried), 0, 1e-4f);
    a->AddForce();
    Frames(1);
    EXPECT_FALSE(car->IsKinematic());
    // The force acts as one push: 10000 / 1000 kg = 10 units a second. It points along +x because
    // the car keeps the seat's 90-degree yaw after its release.
    EXPECT_NEAR(car->Velocity().x, 10, 0.3f);  // along the car's own forward
    EXPECT_NEAR(car->Velocity().z, 12, 0.3f);  // and still moving on with the carrier (0.2 a frame)
}

TEST_F(StuntEffects, StartPosePutsTheCarAtItsParentWithoutAttaching) {
    eng::GameObject* pad = Object("Pad", {5, 1, 7});
    pad->transform().SetEulerAngles({0, 45, 0});
    auto* a = pad->AddComponent<Animation01>();
    // The pad serves as its own Parent, so the pose expected below is simply the pad's position
    // and yaw.
    a->Parent = pad;
    eng::Rigidbody* car = FloatingCar({0, 10, 0});
    Frames(1);
    EXPECT_NEAR(glm::distance(car->transform().Position(), Vec3(5, 1, 7)), 0, 1e-3f);
    EXPECT_NEAR(car->transform().EulerAngles().y, 45, 1e-2f);
    // Unlike the carrier, this component only copies the pose and leaves the car free.
    EXPECT_EQ(car->transform().Parent(), nullptr);
}

TEST_F(StuntEffects, CrackFlashesUpAtFireAndFadesAtItsSpeed) {
    eng::GameObject* crack = Zone("Crack", {0, 0, 0});
    auto* c = crack->AddComponent<Crack>();
    // Starts fully transparent, so the mark can be seen only after a hit has raised its alpha.
    c->_sprite = Renderer(crack, eng::Material::Transparent({1, 1, 1, 0}));
    c->Speed = 0.5f;  // two seconds from full to nothing
    eng::GameObject* fire = Object("Fire", {0, 30, 0});
    fire->SetTag("fire");
    fire->AddComponent<eng::BoxCollider>()->size = Vec3(1);
    auto* rb = fire->AddComponent<eng::Rigidbody>();
    // Without gravity the fire stays where the test puts it, so contacts begin and end only when
    // it is moved.
    rb->SetUseGravity(false);
    Frames(2);
    EXPECT_FLOAT_EQ(c->SpriteColor().a, 0);
    fire->transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(c->isTrigger);
    // The fade may already have run for two frames, a loss of 2 × 0.5 / 60 = 0.017, which the
    // tolerance covers.
    EXPECT_NEAR(c->SpriteColor().a, 1, 0.03f);
    Run(1);
    EXPECT_NEAR(c->SpriteColor().a, 0.5f, 0.03f);
    // A hit during the fade is ignored: it keeps fading from where it was.
    fire->transform().SetPosition({0, 30, 0});
    Frames(2);
    fire->transform().SetPosition({0, 0, 0});
    Frames(2);
    // A restarted flash would stand close to 1 here; the undisturbed fade is at about 0.45.
    EXPECT_LT(c->SpriteColor().a, 0.5f);
    // What is left of the fade needs about 0.9 seconds at half a unit a second, so it ends within
    // this run.
    Run(1.2);
    EXPECT_FLOAT_EQ(c->SpriteColor().a, 0);
    EXPECT_FALSE(c->isTrigger);
    // After the fade, a new hit starts it again.
    fire->transform().SetPosition({0, 30, 0});
    Frames(2);
    fire->transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_NEAR(c->SpriteColor().a, 1, 0.03f);
}

TEST_F(StuntEffects, ProximityLooksSwitchWhileTheCarIsInsideAndBackWhenItLeaves) {
    auto glass = eng::Material::Transparent({1, 1, 1, 0.3f});
    auto stone = eng::Material::Lit({0.5f, 0.5f, 0.5f, 1});
    eng::GameObject* arch = Zone("Arch", {0, 2, 20});
    auto* t = arch->AddComponent<turn_transparent>();
    t->_renderer = Renderer(arch, stone);
    t->_mainMaterial = stone;
    t->_transparentMat = glass;
    eng::GameObject* hidden = Zone("Hidden", {0, 2, 40});
    auto* md = hidden->AddComponent<meshDisabler>();
    md->_renderer = Renderer(hidden, stone);
    // Starts switched off, since this zone shows its mesh while the car is inside, and the table
    // expects it hidden everywhere else.
    md->_renderer->SetEnabled(false);
    eng::GameObject* dustZone = Zone("Dust", {0, 2, 60});
    eng::GameObject* dust = Object("DustFx", {0, 0, 60}, dustZone);
    dust->SetActive(false);
    dustZone->AddComponent<activeDustPati>()->parti = dust;
    // The car's wheels: objects tagged "PlayerWheel" under it, as on the real car.
    eng::Rigidbody* car = FloatingCar({0, 2, 0});
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.5f, 1.5f}) Object("Wheel", {x, 2, z}, &car->gameObject())->SetTag("PlayerWheel");
    Frames(2);

    struct Step { float z; const eng::Material* arch; bool hiddenShown; bool dust; };
    // The rows run in order on one world, so each also checks what the previous stop left behind.
    // The zones reach 3 units either side of 20, 40 and 60; at 52 the car spans 50 to 54 and
    // touches none. The arch and the hidden mesh switch back on leaving, but the dust stays on at
    // 90.
    for (Step s : {Step{20, glass.get(), false, false}, Step{0, stone.get(), false, false},
                   Step{40, stone.get(), true, false}, Step{52, stone.get(), false, false},
                   Step{60, stone.get(), false, true}, Step{90, stone.get(), false, true}}) {
        Move(car, {0, 2, s.z});
        // Compares addresses: the renderer must use the very material it was given, not an equal
        // copy.
        EXPECT_EQ(t->_renderer->GetMaterial(0), s.arch) << "z " << s.z;
        EXPECT_EQ(md->_renderer->enabled(), s.hiddenShown) << "z " << s.z;
        EXPECT_EQ(dust->ActiveSelf(), s.dust) << "z " << s.z;
    }
}

TEST_F(StuntEffects, DelayedTargetCountsRealTimeAndItsDisableUndoesTheCopy) {
    eng::GameObject* holder = Object("Holder");
    // Kept inactive while the fields are set, because the copy is made on activation and is
    // checked straight afterwards, before any frame.
    holder->SetActive(false);
    eng::GameObject* pattern = Object("Banner", {3, 4, 5});
    eng::GameObject* target = Object("Target", {50, 0, 0});
    target->SetActive(false);
    eng::GameObject* start = Object("Start", {1, 2, 3});
    auto* d = holder->AddComponent<disableAfterDelay>();
    d->_Instantiate = true;
    d->objectTemplate = pattern;
    d->TargetOject = target;
    d->carStartPos = start;
    d->DelayTime = 1;
    holder->SetActive(true);
    ASSERT_TRUE(d->intentiated);
    EXPECT_NEAR(glm::distance(d->intentiated->transform().Position(), Vec3(3, 4, 5)), 0, 1e-4f);
    eng::Time::SetTimeScale(0);  // paused: the real-time delay runs on
    Run(0.9);
    EXPECT_FALSE(target->ActiveSelf());
    // Together the two runs make 1.1 seconds, so the target's one-second delay ends between the
    // two checks.
    Run(0.2);
    EXPECT_TRUE(target->ActiveSelf());
    eng::Time::SetTimeScale(1);
    // This reference reads as empty once the copy is destroyed, so it can be tested safely after
    // the holder is switched off.
    eng::Ref<eng::GameObject> copy = d->intentiated;
    // Switching the holder off removes the copy and moves the target from (50, 0, 0) to the start
    // position; the frame after it lets the removal finish.
    holder->SetActive(false);
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_NEAR(glm::distance(target->transform().Position(), Vec3(1, 2, 3)), 0, 1e-4f);
}

TEST_F(StuntEffects, EffectsNeedAtLeast1100MegabytesAndSelfDestoryRemovesItsObject) {
    struct Case { int mb; bool shown; };
    for (Case c : {Case{1099, false}, Case{1100, true}, Case{4096, true}}) {
        // Has to be set before the gate is activated, since that is when the amount is compared;
        // 1100 itself is enough.
        eng::Platform::SetDeviceMemoryMb(c.mb);
        eng::GameObject* gate = Object("Gate");
        gate->SetActive(false);
        eng::GameObject* fx = Object("Fx", Vec3(0), gate);
        gate->AddComponent<EnableDisableParticles>()->particles = fx;
        gate->SetActive(true);
        EXPECT_EQ(fx->ActiveSelf(), c.shown) << c.mb;
    }
    // The amount is global and would otherwise stay at the last row's 4096 for later tests.
    eng::Platform::SetDeviceMemoryMb(-1);

    eng::Ref<eng::GameObject> puff = Object("Puff");
    puff->AddComponent<SelfDestory>()->DestroyTime = 1.5f;
    // The checks at 1.45 and 1.55 seconds bracket the 1.5-second lifetime; the reference turns
    // empty when the object is gone.
    Run(1.45);
    EXPECT_TRUE(puff);
    Run(0.1);
    EXPECT_FALSE(puff);
}
