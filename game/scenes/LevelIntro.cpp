/*
 * Turns a level's data into a set of intro cutscenes. CourseOf converts the start, route, finish
 * and water height to world coordinates; BuildLevelIntro passes the course to IntroFlights and
 * builds one inactive object per flight, with two cameras, a camera controller, waves and the
 * flight's clip. The intros share one start_Ani, one skip panel and one fade, which are therefore
 * made before the loop. The clips reach their targets by object path and method name, which ties
 * the names used here to those in IntroFlights.
 */
#include "game/scenes/LevelIntro.h"

#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/anim/Animator.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/camera/DisableFadeCamera.h"
#include "game/camera/changeCamAngleDis.h"
#include "game/menu/staertAnimation.h"
#include "game/camera/start_Ani.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"
#include "game/stunt/LevelFile.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

namespace {

// Shared by the free flight camera and the intro's chase camera, so the cut from one to the other
// does not change how far the course is drawn.
constexpr float kFarClip = 1500;
constexpr float kSkipButtonDelay = 0.8f;  // s: the flight shows on its own for a moment  // the intro sees the whole course, as the chase camera does

// The black flash of the hand-over: full screen, fading out at once; it hides itself after 2 s.
GameObject* BuildFade(eng::Transform& canvas) {
    GameObject* fade = eng::UiFactory::Backdrop(canvas, "cameraFadePanel", {0, 0, 0, 1});
    auto clip = std::make_shared<eng::AnimationClip>("fade_out");
    // The empty path keys the panel itself. Alpha reaches 0 after 0.6 s, so the panel is already
    // invisible when it is switched off.
    clip->SetCurve("", "Image.color.a", eng::Curve::Smooth({{0, 1}, {0.6f, 0}}));
    fade->AddComponent<eng::Animation>()->AddClip(clip);
    fade->AddComponent<DisableFadeCamera>();
    fade->SetActive(false);
    return fade;
}

// Foam drifting on the water under the start, with the surf's sound.
GameObject* BuildWaves(eng::Scene& scene, eng::Transform& parent, const IntroCourse& course) {
    GameObject* waves = scene.CreateObject("waterWaves", &parent);
    // The offset of 30 is along world z, whichever way the car faces; the 0.3 keeps the foam just
    // above the water surface.
    waves->transform().SetPosition({course.startPosition.x, course.waterHeight + 0.3f, course.startPosition.z + 30});
    // A pitch of -90 turns the emitter's forward axis straight up.
    waves->transform().SetEulerAngles({-90, 0, 0});
    auto* ps = waves->AddComponent<eng::ParticleSystem>();
    ps->startColor = {0.92f, 0.96f, 1.0f, 0.7f};
    ps->startSpeed = 2;
    ps->startSize = 1.6f;
    ps->endSize = 2.5f;
    ps->startLifetime = 2.5f;
    // At 14 particles a second, each living 2.5 s, about 35 are alive at once.
    ps->rateOverTime = 14;
    ps->coneAngle = 80;
    auto* surf = waves->AddComponent<eng::AudioSource>();
    surf->clip = eng::AudioLibrary::Get("waves");
    surf->loop = true;
    surf->volume = 0.5f;
    return waves;
}

// Builds one intro from its flight. The skip panel, the fade and the player's camera are shared
// with the other intros; the two cameras, the waves and any drone sound belong to this one.
GameObject* BuildIntro(eng::Scene& scene, eng::Transform& parent, GameManager& gm, vk::ChaseCamera* playerCamera,
                       const IntroCourse& course, const IntroFlight& flight, GameObject* skipPanel,
                       GameObject* fade) {
    GameObject* intro = scene.CreateObject(flight.name, &parent);
    intro->SetActive(false);  // start_Ani shows the one it picks

    // The clip's curves address "FlightCam" and "AnimationCamera/Cam" by path from the intro
    // object, so these names and this nesting must match the ones keyed in IntroFlights.
    GameObject* flightCam = scene.CreateObject("FlightCam", &intro->transform());
    auto* fc = flightCam->AddComponent<eng::Camera>();
    fc->farClipPlane = kFarClip;
    fc->depth = 1;

    GameObject* rig = scene.CreateObject("AnimationCamera", &intro->transform());
    auto* anim = rig->AddComponent<vk::ChaseCamera>();
    anim->isPlayerCamera = false;
    // The opening pose, held until the first camera step changes it.
    anim->distance = flight.openDistance;
    anim->height = flight.openHeight;
    anim->sideAngle = flight.openAngle;
    anim->positionSmoothing = 6;
    GameObject* cam = scene.CreateObject("Cam", &rig->transform());
    cam->AddComponent<eng::Camera>()->farClipPlane = kFarClip;

    auto* ctl = intro->AddComponent<changeCamAngleDis>();
    ctl->isKinimatic = true;
    ctl->isTPSPitch = flight.isTPSPitch;
    // The order matters: the clip's events ChangeIndex0 to ChangeIndex3 are timed for these four
    // steps in turn.
    ctl->_camADH.assign(flight.steps.begin(), flight.steps.end());
    ctl->animationCamera = anim;
    ctl->chaseCamera = playerCamera;
    ctl->animEndDelay = kIntroAnimEndDelay;
    ctl->skipCutscenePanel = skipPanel;
    ctl->cameraFadePanel = fade;
    ctl->waterWaves = BuildWaves(scene, intro->transform(), course);
    // The level's sound setting reaches the surf as it does the level's other cutscene sounds.
    gm.anim_AudioSources.push_back(ctl->waterWaves->GetComponent<eng::AudioSource>());
    if (flight.drone) {
        // As a child of FlightCam the buzz travels with the shot, and it goes inactive with that
        // camera when the clip cuts to the chase camera.
        GameObject* drone = scene.CreateObject("Drone", &flightCam->transform());
        auto* buzz = drone->AddComponent<eng::AudioSource>();
        buzz->clip = eng::AudioLibrary::Get("drone");
        buzz->loop = true;
        buzz->volume = gm.audioVolume;
        ctl->drons.push_back(buzz);
        gm.anim_AudioSources.push_back(buzz);
    }

    // The clip has to sit on the same object as changeCamAngleDis, whose methods its events call.
    intro->AddComponent<eng::Animation>()->AddClip(flight.clip);
    return intro;
}

}  // namespace

// Positions go through LevelToWorld, which scales by 1.2 and lifts by the level's root height: a
// level x of 10 becomes 12. It does not rotate, so the start angles are copied unchanged.
IntroCourse CourseOf(const LevelFile& lf) {
    IntroCourse c;
    c.startPosition = LevelToWorld(lf.index, lf.startPosition);
    c.startEuler = lf.startRotation;
    for (const RoutePoint& p : lf.route) c.route.push_back(LevelToWorld(lf.index, p.position));
    // The finish falls back in steps: the start when there is no route, else the route's last
    // point. A FinishLine object then overrides either, and with several of them the last one
    // listed wins.
    c.finish = c.route.empty() ? c.startPosition : c.route.back();
    for (const LevelPlacement& o : lf.objects)
        if (o.templateName == "FinishLine") c.finish = LevelToWorld(lf.index, o.position);
    // Only y matters here; the conversion keeps the water level in step with the scaled and lifted
    // course.
    c.waterHeight = LevelToWorld(lf.index, {0, lf.waterHeight, 0}).y;
    return c;
}

start_Ani* BuildLevelIntro(eng::Scene& scene, GameManager& gm, vk::ChaseCamera* playerCamera,
                           const IntroCourse& course) {
    GameObject* root = scene.CreateObject("start_Ani");
    auto* sa = root->AddComponent<start_Ani>();

    GameObject* pos = scene.CreateObject("skipCutscenePos");
    pos->transform().SetPosition(course.startPosition);
    pos->transform().SetEulerAngles(course.startEuler);
    sa->skipCutscenePos = pos;

    // Above the HUD and its panels, under the ad overlays.
    GameObject* canvas = eng::UiFactory::Canvas(scene, "IntroCanvas", 5);
    GameObject* skipPanel = eng::UiFactory::Widget(canvas->transform(), "skipCutscenePanel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    skipPanel->GetComponent<eng::RectTransform>()->Stretch();
    GameObject* skip = eng::UiFactory::Button(skipPanel->transform(), "OnSkipButton", "SKIP", {1, 0}, {-30, 30},
                                              {200, 80}, {0.98f, 0.62f, 0.12f, 1}, "play");
    skip->GetComponent<eng::Button>()->Bind(sa, "OnSkipButton");
    // It slides in from the right edge a moment after the intro starts.
    {
        auto slide = std::make_shared<eng::AnimationClip>("skip_slide_in");
        slide->SetCurve("", "RectTransform.anchoredPosition.x", eng::Curve::Smooth({{0, 260}, {0.35f, -30}}));
        // Matches the slide's first key, so the button waits off to the right. Left at -30 it
        // would show in place and then jump when the slide began.
        skip->GetComponent<eng::RectTransform>()->anchoredPosition.x = 260;
        auto* animator = skip->AddComponent<eng::Animator>();
        animator->states.push_back(slide);
        // Disabled so the slide does not run at once. With the 0.8 s delay before the 0.35 s
        // slide, the button comes to rest after about 1.15 s.
        animator->SetEnabled(false);
        skip->AddComponent<staertAnimation>()->Delay = kSkipButtonDelay;
    }
    skipPanel->SetActive(false);
    // A sibling of the skip panel rather than its child, so hiding that panel does not hide the
    // fade.
    GameObject* fade = BuildFade(canvas->transform());

    // The launch setting is a zero-based index into this list, so 0 picks "01" and 5 picks "06". A
    // negative or too large value leaves the pick as start_Ani has it.
    const std::vector<IntroFlight> flights = IntroFlights(course);
    // Every intro is built; a preview of one only fixes the pick, so it is reported by its number.
    if (CurrentRun().launch.gamePlay.intro >= 0 && CurrentRun().launch.gamePlay.intro < int(flights.size()))
        sa->pick = CurrentRun().launch.gamePlay.intro;
    for (const IntroFlight& f : flights) {
        GameObject* intro = BuildIntro(scene, root->transform(), gm, playerCamera, course, f, skipPanel, fade);
        // The two lists are filled in step, so one index names the same intro in both, in the
        // order of IntroFlights.
        sa->StartAni.push_back(intro);
        sa->changeCameraAngleObject.push_back(intro->GetComponent<changeCamAngleDis>());
    }
    gm.start_Ani = sa;
    return sa;
}

}  // namespace game
