// Cameras, procedural meshes, frame collection and particles, on the null backend (no GL).
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// Each test builds a small scene in an engine that the fixture has already given one empty loaded
// scene, then reads back numbers instead of pixels. Frames are obtained in two ways: BuildFrame
// fills a FrameData the test holds, while engine.Frame runs a whole step and leaves the result in
// the renderer's LastFrame. A Renderer needs no hand-over to the engine, but it has to exist
// before the frame it should draw. Screen size is shared static state, and the pixel expectations
// are worked out from the 1280x720 set before each test.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        // The single scene has an empty builder, so whatever a test counts later was put there by
        // the test itself. The scene pointer can be taken only after LoadNow has made that scene
        // active.
        engine.Scenes().SetBuildList({{"r", [](Scene&) {}}});
        engine.Scenes().LoadNow(0);
        scene = engine.Scenes().Active();
    }
    Camera* MakeCamera(const std::string& name, Vec3 pos, Vec3 lookAt) {
        GameObject* o = scene->CreateObject(name);
        o->transform().SetLocalPosition(pos);
        // LookAt turns the object from where it stands towards the target, so the position has to
        // be set first.
        o->transform().LookAt(lookAt);
        return o->AddComponent<Camera>();
    }
    GameObject* MakeBox(const std::string& name, Vec3 pos, std::shared_ptr<Material> m) {
        GameObject* o = scene->CreateObject(name);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<MeshRenderer>(MeshFactory::Box(), std::move(m));
        return o;
    }
    Engine engine;
    // Borrowed from the engine, which owns the scene; it stays null until SetUp has loaded one.
    Scene* scene = nullptr;
};

struct ProjectCase {
    Vec3 world;
    Vec2 screen;  // expected pixels; NaN x: behind the camera
};

TEST_F(RenderTest, WorldToScreenIsLeftHandedWithTheOriginBottomLeft) {
    // At the origin looking north (+z), 90 degrees of vertical view on a 1280x720 screen.
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 1});
    // With 90 degrees the half height of the view equals the depth, as tan 45 is 1. At z 10 a
    // point 10 up reaches the top edge, 360 + 360 = 720, and a point 5 down lands at 360 - 180 =
    // 180.
    cam->fieldOfView = 90;
    // The half width at depth 10 is 10 * 1.778 = 17.78, so x = 10 lands at 640 + 640 / 1.778 =
    // 1000.
    float aspect = 1280.0f / 720.0f;
    const ProjectCase cases[] = {
        {{0, 0, 10}, {640, 360}},
        {{10, 0, 10}, {640 + 640 / aspect, 360}},  // east is to the right
        {{0, 10, 10}, {640, 720}},                 // up is up: the top edge at 45 degrees
        {{0, -5, 10}, {640, 180}},
    };
    for (auto& c : cases) {
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f);
        EXPECT_NEAR(s.y, c.screen.y, 0.05f);
        // World z can stand for the depth here because the camera sits at the origin and looks
        // straight along +z.
        EXPECT_NEAR(s.z, c.world.z, 1e-3f) << "z is the distance in front";
    }
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
    // The ray through a screen point comes back through the same world point.
    Ray r = cam->ScreenPointToRay({640 + 640 / aspect, 360});
    // Two unit vectors have a dot product of 1 when they point the same way, so this compares
    // directions and leaves the ray's origin out.
    EXPECT_NEAR(glm::dot(r.direction, glm::normalize(Vec3(10, 0, 10))), 1, 1e-4f);
}

TEST_F(RenderTest, ViewportRectPlacesTheCameraOnItsPartOfTheScreen) {
    Camera* right = MakeCamera("Right", {0, 0, 0}, {0, 0, 1});
    // The rectangle is in fractions of the screen: x from 640 to 1280, full height. Its middle is
    // 960, and its shape is 640 by 720, which narrows the aspect to 0.889.
    right->rect = {0.5f, 0, 0.5f, 1};
    Vec3 s = right->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(s.x, 960, 0.05f);
    EXPECT_NEAR(s.y, 360, 0.05f);
    EXPECT_FLOAT_EQ(right->Aspect(), 640.0f / 720.0f);
}

TEST_F(RenderTest, FrameHasCamerasByDepthAndCullsWhatIsOutOfView) {
    // B is created first but has the higher depth, so plain creation order would put the views the
    // wrong way round.
    Camera* b = MakeCamera("B", {0, 0, -10}, {0, 0, 0});
    b->depth = 2;
    Camera* a = MakeCamera("A", {0, 0, -10}, {0, 0, 0});
    a->depth = -1;
    // Seen from z -10, the box at z 100 is 110 m away, beyond this camera's 50 but within the
    // range B keeps by default. The value also serves below to tell which view belongs to A.
    a->farClipPlane = 50;
    auto opaque = Material::Lit({1, 0, 0, 1});
    auto glass = Material::Transparent({1, 1, 1, 0.5f});
    MakeBox("Front", {0, 0, 0}, opaque);
    // At z -30 this box is 20 m behind both cameras, so neither view may count it.
    MakeBox("Behind", {0, 0, -30}, opaque);
    MakeBox("Far", {0, 0, 100}, opaque);
    // The near pane is created before the far one, so the expected back-to-front order can come
    // only from sorting by distance, about 30 m before about 10 m.
    MakeBox("GlassNear", {1, 0, 0}, glass);
    MakeBox("GlassFar", {1, 0, 20}, glass);
    GameObject* hidden = MakeBox("Hidden", {0, 1, 0}, opaque);
    // This box stands in plain view, so the opaque counts of 1 and 2 would each rise by one if
    // inactive objects were collected.
    hidden->SetActive(false);
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    ASSERT_EQ(f.views.size(), 2u);
    EXPECT_EQ(f.views[0].farClip, 50) << "the lower depth draws first";
    EXPECT_EQ(f.views[0].opaque.size(), 1u) << "only the box in front within 50 m";
    EXPECT_EQ(f.views[1].opaque.size(), 2u) << "the far camera also sees the box at 100 m";
    ASSERT_EQ(f.views[1].transparent.size(), 2u);
    EXPECT_GT(f.views[1].transparent[0].distance, f.views[1].transparent[1].distance) << "back to front";
}

// The sea is drawn centred under each camera at its own height: it reaches the horizon
// wherever the camera is, and two cameras each get their own.
TEST_F(RenderTest, TheSeaFollowsEachCamera) {
    Camera* a = MakeCamera("A", {2000, 30, -500}, {2000, 0, 0});
    Camera* b = MakeCamera("B", {-40, 12, 70}, {-40, 0, 200});
    b->depth = 1;
    GameObject* water = scene->CreateObject("Water");
    water->transform().SetLocalPosition({100, -6, 100});
    water->AddComponent<MeshRenderer>(MeshFactory::WaterPlane(3000), Material::Water({0.1f, 0.4f, 0.6f, 1}));
    GameObject* box = MakeBox("Box", {-40, 0, 200}, Material::Lit(Color::White()));
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    ASSERT_EQ(f.views.size(), 2u);
    Camera* cams[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const CameraView& v = f.views[size_t(i)];
        const DrawItem* sea = nullptr;
        for (const DrawItem& it : v.opaque)
            if (it.mesh->followsView) sea = &it;
        ASSERT_NE(sea, nullptr) << "camera " << i << " sees the sea";
        Vec3 c = cams[i]->transform().Position();
        EXPECT_FLOAT_EQ(sea->model[3].x, c.x) << i;
        EXPECT_FLOAT_EQ(sea->model[3].z, c.z) << i;
        EXPECT_FLOAT_EQ(sea->model[3].y, -6) << i;
        EXPECT_EQ(v.water, sea->material) << i;
    }
    // Other meshes stay where their objects are.
    for (const DrawItem& it : f.views[1].opaque) {
        if (!it.mesh->followsView) {
            EXPECT_EQ(Vec3(it.model[3]), box->transform().Position());
        }
    }
}

// Opaque items come front to back (the depth test then spares what lies behind), in runs of one
// mesh and material that each draw as one instanced call; the sea, behind everything, comes last.
TEST_F(RenderTest, OpaqueItemsComeFrontToBackInRunsWithTheSeaLast) {
    MakeCamera("Cam", {0, 2, -10}, {0, 2, 0});
    auto red = Material::Lit({1, 0, 0, 1}), blue = Material::Lit({0, 0, 1, 1}), grey = Material::Lit({.5f, .5f, .5f, 1});
    GameObject* water = scene->CreateObject("Water");
    water->AddComponent<MeshRenderer>(MeshFactory::WaterPlane(3000), Material::Water({0.1f, 0.4f, 0.6f, 1}));
    struct Box {
        const char* name;
        float z;
        std::shared_ptr<Material> m;
    } boxes[] = {{"BlueFar", 40, blue}, {"RedMid", 10, red}, {"BlueNear", 0, blue}, {"RedFar", 60, red},
                 {"GreyMid", 20, grey}};
    auto cube = MeshFactory::Box();  // one mesh: a run per material
    for (auto& b : boxes) MakeBox(b.name, {0, 2, b.z}, b.m)->GetComponent<MeshRenderer>()->mesh = cube;
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    ASSERT_EQ(f.views.size(), 1u);
    std::vector<float> order;
    for (const DrawItem& it : f.views[0].opaque)
        order.push_back(it.mesh->followsView ? -1.0f : it.model[3].z);
    // The blue run (nearest at 0), the red run (nearest at 10), grey, then the sea.
    EXPECT_EQ(order, (std::vector<float>{0, 40, 10, 60, 20, -1}));
}

TEST_F(RenderTest, SunAndScreenshotOnTheNullBackend) {
    GameObject* sun = scene->CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({90, 0, 0});  // shining straight down
    sun->AddComponent<Light>()->intensity = 2;
    Renderer renderer(std::make_unique<NullBackend>());
    // The result starts out true, so reading false afterwards shows that the callback really
    // delivered a failure.
    bool called = false, ok = true;
    // The request is answered during the next engine frame. The lambda writes to locals by
    // reference, so that frame has to run before they go out of scope.
    renderer.RequestScreenshot("/nonexistent/x.png", [&](const std::string&, bool good) {
        called = true;
        ok = good;
    });
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok) << "the null backend keeps no pixels";
    const FrameData& f = renderer.LastFrame();
    ASSERT_TRUE(f.hasSun);
    // The vector points towards the sun, opposite to the light's own direction: shining down gives
    // y = +1.
    EXPECT_NEAR(f.toSun.y, 1, 1e-4f);
    // Intensity is already multiplied into the colour of the frame, here by 2.
    EXPECT_FLOAT_EQ(f.sunColor.r, sun->GetComponent<Light>()->color.r * 2);
    sun->GetComponent<Light>()->SetEnabled(false);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(renderer.LastFrame().hasSun);
}

// Every triangle of a closed mesh faces out: its winding normal agrees with its vertex normals,
// and the enclosed volume is positive. A flipped face would be culled away on screen.
void ExpectOutwardAndClosed(const Mesh& m, const std::string& name, bool closed) {
    // Sum of signed tetrahedra, each spanned by a triangle and the origin. The parts outside the
    // body cancel, but only if the surface is closed, which is why open meshes skip the volume
    // check.
    double volume = 0;
    int flipped = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // A collapsed triangle has no direction. Its dot product would be 0 and would be counted
        // as flipped by the test below.
        if (glm::length(n) < 1e-9f) continue;
        // The sum of the three normals is enough, since only the sign matters; smooth normals may
        // lean away from the flat face normal without failing.
        if (glm::dot(n, a.normal + b.normal + c.normal) <= 0) ++flipped;
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0;
    }
    EXPECT_EQ(flipped, 0) << name;
    if (closed) {
        EXPECT_GT(volume, 0) << name;
    }
}

TEST(MeshFactoryTest, ProceduralMeshesFaceOutward) {
    ExpectOutwardAndClosed(*MeshFactory::Box({2, 3, 4}), "box", true);
    ExpectOutwardAndClosed(*MeshFactory::Wedge({2, 1, 4}), "wedge", true);
    ExpectOutwardAndClosed(*MeshFactory::Cylinder(1, 2, 16), "cylinder", true);
    ExpectOutwardAndClosed(*MeshFactory::Sphere(1, 16, 12), "sphere", true);
    ExpectOutwardAndClosed(*MeshFactory::Ring(3, 0.3f), "ring", true);
    ExpectOutwardAndClosed(*MeshFactory::Plane({4, 4}, 3), "plane", false);
    ExpectOutwardAndClosed(*MeshFactory::WaterPlane(3000), "sea", false);
    RoadShape bend;
    bend.turnDegrees = 90;
    bend.climb = 3;
    ExpectOutwardAndClosed(*MeshFactory::CurvedRoad(bend), "road", false);
    ExpectOutwardAndClosed(*MeshFactory::Loop({}), "loop", false);
}

// The sea: fine cells near its centre, growing with the distance so they keep about the same
// size on screen, out to its full reach; a few thousand triangles, not tens of thousands.
TEST(MeshFactoryTest, SeaCellsGrowWithTheDistanceFromItsCentre) {
    auto sea = MeshFactory::WaterPlane(3000, 64, 8);
    EXPECT_TRUE(sea->followsView);
    EXPECT_LT(sea->indices.size() / 3, 8000u);
    float reach = 0;
    struct Band {
        float from, to, maxEdge;
    } bands[] = {{0, 80, 12}, {80, 300, 45}, {300, 1500, 215}};  // a cell's diagonal included
    float longest[3] = {0, 0, 0}, shortest[3] = {1e9f, 1e9f, 1e9f};
    for (size_t i = 0; i + 2 < sea->indices.size(); i += 3) {
        Vec3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = sea->vertices[sea->indices[i + k]].position;
        Vec3 mid = (p[0] + p[1] + p[2]) / 3.0f;
        float d = glm::length(Vec2(mid.x, mid.z));
        float edge = std::max({glm::length(p[1] - p[0]), glm::length(p[2] - p[1]), glm::length(p[0] - p[2])});
        for (int b = 0; b < 3; ++b)
            if (d >= bands[b].from && d < bands[b].to) {
                longest[b] = std::max(longest[b], edge);
                shortest[b] = std::min(shortest[b], edge);
            }
        for (auto& q : p) reach = std::max(reach, glm::length(Vec2(q.x, q.z)));
    }
    for (int b = 0; b < 3; ++b) EXPECT_LE(longest[b], bands[b].maxEdge) << "cells from " << bands[b].from << " m";
    EXPECT_GT(shortest[2], longest[0]) << "far cells are bigger than near ones";
    EXPECT_NEAR(reach, 1500, 1);
}

TEST(MeshFactoryTest, BoxVolumeAndRoadEnd) {
    auto box = MeshFactory::Box({2, 3, 4});
    EXPECT_EQ(box->BoundsMin(), Vec3(-1, -1.5f, -2));
    EXPECT_EQ(box->BoundsMax(), Vec3(1, 1.5f, 2));
    // A quarter turn right of length L ends at (R, climb, R) with R = L / (pi / 2), heading east.
    RoadShape s;
    // This length is 20 * pi / 2, so the quarter turn has a radius of 20 and ends at x = 20, z =
    // 20.
    s.length = 31.4159265f;
    s.turnDegrees = 90;
    s.climb = 2;
    s.segments = 64;
    PathFrame end;
    auto road = MeshFactory::CurvedRoad(s, &end);
    EXPECT_NEAR(end.position.x, 20, 0.05f);
    EXPECT_NEAR(end.position.z, 20, 0.05f);
    EXPECT_NEAR(end.position.y, 2, 1e-4f);
    EXPECT_NEAR(end.right.z, -1, 1e-3f) << "heading east, the right side points south";
    EXPECT_EQ(road->SubMeshCount(), 2) << "surface and rails";
    // The loop comes back down to its entry height, shifted sideways.
    PathFrame loopEnd;
    // The shape keeps its defaults, and the expected shift is read from the same object, so the
    // check follows if the default changes.
    LoopShape ls;
    MeshFactory::Loop(ls, &loopEnd);
    EXPECT_NEAR(loopEnd.position.y, 0, 1e-3f);
    EXPECT_NEAR(loopEnd.position.x, ls.sideShift, 1e-3f);
    EXPECT_NEAR(loopEnd.up.y, 1, 1e-3f);
}

TEST_F(RenderTest, ParticlesEmitWhilePlayingAndFinishAfterStop) {
    GameObject* o = scene->CreateObject("Smoke");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    ps->startLifetime = 1;
    // A system plays by default, so this has to be off before the first run for the count to stay
    // at 0.
    ps->playOnAwake = false;
    engine.RunFor(0.5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    engine.RunFor(0.5);
    EXPECT_TRUE(ps->IsPlaying());
    // 30 per second for half a second makes 15; the slack of 1 covers where the emission falls
    // between frames. None has reached its lifetime of 1 second yet.
    EXPECT_NEAR(ps->ParticleCount(), 15, 1);
    ps->SetEmission(false);
    int before = ps->ParticleCount();
    engine.RunFor(0.2);
    EXPECT_LE(ps->ParticleCount(), before) << "emission off adds none";
    // Emission is switched on again first, so that the dying out below is due to Stop and not to
    // the switch.
    ps->SetEmission(true);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // Longer than the 1 second lifetime, so even a particle born just before Stop has expired.
    // Until then the system is stopped but still alive.
    engine.RunFor(1.5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    // The renderer draws live particles as camera-facing quads.
    MakeCamera("Cam", {0, 0, -10}, {0, 0, 0});
    ps->Play();
    engine.RunFor(0.3);
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    size_t verts = 0;
    for (auto& b : f.views[0].particles) verts += b.vertices.size();
    EXPECT_EQ(verts, size_t(ps->ParticleCount()) * 4);
}

}  // namespace

namespace {

TEST_F(RenderTest, ViewLoweredUnderABannerKeepsItsProjection) {
    // y -0.14, height 1: the view moves down by 14% of the screen; its top strip is left free.
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 1});
    cam->rect = {0, -0.14f, 1, 1};
    EXPECT_FLOAT_EQ(cam->Aspect(), 1280.0f / 720.0f) << "the full rectangle's shape";
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 10});
    // The centre moves with the rectangle: 360 - 100.8 = 259.2 pixels.
    EXPECT_NEAR(centre.y, 360 - 0.14f * 720, 0.05f);
    // The visible part is the rectangle cut to the screen, from 0 to 619.2 pixels. The aspect
    // above must come from the uncut one, or the picture would be stretched.
    Rect vis = cam->VisibleRect();
    EXPECT_FLOAT_EQ(vis.y, 0);
    EXPECT_NEAR(vis.YMax(), 0.86f * 720, 0.01f);
}

}  // namespace

#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/UiFactory.h"

namespace {

TEST_F(RenderTest, WorldSpaceCanvasDrawsInEveryViewAtItsPlace) {
    MakeCamera("Cam", {0, 0, -10}, {0, 0, 0});
    GameObject* c = UiFactory::Canvas(*scene, "Sign");
    c->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    c->GetComponent<RectTransform>()->sizeDelta = {200, 100};
    c->transform().SetLocalPosition({3, 2, 5});
    // At this scale 200 by 100 canvas units become 2 m by 1 m, so around (3, 2) the corners lie at
    // x 2 and 4, y 1.5 and 2.5.
    c->transform().SetLocalScale(Vec3(0.01f));
    UiFactory::Panel(c->transform(), "Board", {0.5f, 0.5f}, {0, 0}, {200, 100}, {1, 0, 0, 1}, "");
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    ASSERT_EQ(f.views.size(), 1u);
    ASSERT_EQ(f.views[0].worldUi.size(), 1u);
    const UiDrawList& l = *f.views[0].worldUi[0];
    ASSERT_EQ(l.vertices.size(), 4u);
    // The board's corners land 1 m by 0.5 m around the canvas's position.
    Vec3 lo = Vec3(l.canvasToWorld * Vec4(l.vertices[0].position, 0, 1));
    Vec3 hi = Vec3(l.canvasToWorld * Vec4(l.vertices[2].position, 0, 1));
    EXPECT_NEAR(lo.x, 2, 1e-4f);
    EXPECT_NEAR(lo.y, 1.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 4, 1e-4f);
    EXPECT_NEAR(hi.y, 2.5f, 1e-4f);
    EXPECT_TRUE(f.overlay.Empty()) << "nothing of it on the screen overlay";
    // More world canvases: every view keeps a list for each of them.
    for (int i = 0; i < 6; ++i) {
        GameObject* more = Instantiate(*c);
        more->transform().SetLocalPosition({float(i), 0, 5});
    }
    renderer.BuildFrame(f);
    ASSERT_EQ(f.views[0].worldUi.size(), 7u);
    for (const UiDrawList* w : f.views[0].worldUi) EXPECT_EQ(w->vertices.size(), 4u);
    // The copy at (0, 0, 5) covers the middle of the camera's picture, yet a screen point there
    // finds no target.
    EXPECT_EQ(EventSystem::Get().RaycastTarget({640, 360}), nullptr);
}

}  // namespace

#include "engine/systems/physics/BoxCollider.h"
#include "engine/runtime/BlobShadow.h"

namespace {

TEST_F(RenderTest, BlobShadowLiesOnTheGroundBelowSkippingItsOwnBody) {
    GameObject* ground = scene->CreateObject("Ground");
    // One metre thick and centred at -0.5, so the top face is at y 0 and the car's origin is 4
    // above it.
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {50, 1, 50};
    GameObject* car = scene->CreateObject("Car");
    car->transform().SetLocalPosition({0, 4, 0});
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
    GameObject* body = scene->CreateObject("Body", &car->transform());
    // The undersides of both boxes lie between the car's origin and the ground. The child's
    // collider must be skipped as well as the car's own, or the height would come out far below 4.
    body->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* shadow = car->AddComponent<BlobShadow>();
    engine.Frame(1 / 60.f);
    Vec3 p, n;
    float h = 0;
    ASSERT_TRUE(shadow->Ground(p, n, h));
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(n.y, 1, 1e-3f);
    EXPECT_NEAR(h, 4, 1e-3f);
    // Over the edge of the world: no ground, no spot.
    car->transform().SetLocalPosition({100, 4, 0});
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(shadow->Ground(p, n, h));
}

}  // namespace

#include "engine/systems/render/FrameContributor.h"

namespace {

// What the floors above the renderer add to a frame comes in through its contributors: per view
// after the meshes and before the particles, and once for the overlay after every view.
TEST_F(RenderTest, ContributorsAddToEachViewBeforeItsParticlesAndToTheOverlayOnce) {
    MakeCamera("Left", {0, 0, -10}, {0, 0, 0})->rect = {0, 0, 0.5f, 1};
    MakeCamera("Right", {0, 0, -10}, {0, 0, 0})->rect = {0.5f, 0, 0.5f, 1};
    auto* ps = scene->CreateObject("Smoke")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    engine.RunFor(0.3);
    // Without live particles the contributor would see 0 in any order, and the check would prove
    // nothing.
    ASSERT_GT(ps->ParticleCount(), 0);
    struct Probe : FrameContributor {
        int views = 0, overlays = 0;
        // A start value that cannot be mistaken for the expected 0, so CollectView must have
        // written it.
        size_t particlesSeen = 99;
        void CollectView(CameraView& v, FrameData&) override {
            ++views;
            particlesSeen = v.particles.size();
        }
        void CollectOverlay(FrameData& f) override {
            ++overlays;
            EXPECT_EQ(f.views.size(), 2u) << "after every view";
        }
    } probe;
    FrameContributor::Add(&probe);
    FrameContributor::Add(&probe);  // a second add changes nothing
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    // One call for each of the two views; a probe registered twice would give 4.
    EXPECT_EQ(probe.views, 2);
    EXPECT_EQ(probe.overlays, 1);
    EXPECT_EQ(probe.particlesSeen, 0u) << "the view's particles come after the contributors";
    EXPECT_FALSE(f.views[0].particles.empty());
    // The registry outlives this test and holds a pointer to a local, so the probe has to be taken
    // out before it goes out of scope. The count staying at 2 after another build shows that it
    // is.
    FrameContributor::Remove(&probe);
    renderer.BuildFrame(f);
    EXPECT_EQ(probe.views, 2);
}

// Blob shadows (the runtime's contributor) lie under the particles of every view.
TEST_F(RenderTest, BlobShadowsComeFirstAmongAViewsQuads) {
    MakeCamera("Cam", {0, 5, -10}, {0, 0, 0});
    GameObject* car = scene->CreateObject("Car");
    car->transform().SetLocalPosition({0, 1, 0});
    car->AddComponent<BlobShadow>();  // no colliders in the scene: the spot lies a fixed drop below
    auto* ps = scene->CreateObject("Smoke")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    engine.RunFor(0.3);
    Renderer renderer(std::make_unique<NullBackend>());
    FrameData f;
    renderer.BuildFrame(f);
    const auto& batches = f.views[0].particles;
    // At least the spot's batch and one of particles; the lines below index batch 0 and sum the
    // rest.
    ASSERT_GE(batches.size(), 2u);
    ASSERT_EQ(batches[0].vertices.size(), 4u) << "one spot, one quad";
    EXPECT_EQ(batches[0].vertices[0].color.r, 0) << "the dark spot first";
    // The car is at y 1, the fixed drop puts the spot at 0.5, and the quad floats 0.04 above that.
    EXPECT_NEAR(batches[0].vertices[0].position.y, 0.5f + 0.04f, 1e-3f);
    size_t particleVerts = 0;
    // Particles may be spread over several batches, so their vertices are summed from batch 1 on,
    // leaving out the spot.
    for (size_t i = 1; i < batches.size(); ++i) particleVerts += batches[i].vertices.size();
    EXPECT_EQ(particleVerts, size_t(ps->ParticleCount()) * 4);
}

}  // namespace
