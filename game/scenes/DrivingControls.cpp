/*
 * Builds the touch controls as a tree of scene objects and hands their parts to one MobileControls
 * component. The root holds the pedals common to both steering schemes, and two stretched child
 * panels hold what belongs to only one of them, so a scheme can be switched by panel. Pedal makes
 * each button, while the wheel is put together by hand from layered images. The scheme is applied
 * last, once every button and both panels have been assigned.
 */
#include "game/scenes/DrivingControls.h"

#include "game/vehicle/ControlsLayout.h"
#include "game/vehicle/TouchControlsAutoHide.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/MobileControls.h"
#include "vehiclekit/SteeringWheel.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

GameObject* Panel(eng::Scene& s, const std::string& name, eng::Transform* parent) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<eng::RectTransform>()->Stretch();
    return o;
}

// Builds a pressable button with a stretched text child and returns its ControlButton, not the
// object. The Label child is created even when the text is empty, as for the steering arrows.
vk::ControlButton* Pedal(eng::Scene& s, const std::string& name, eng::Transform* parent, Vec2 anchor,
                         Vec2 pos, Vec2 size, Color color, const std::string& label, float fontSize = 34) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<eng::RectTransform>()->Place(anchor, pos, size);
    auto* img = o->AddComponent<eng::Image>(color, "rounded");
    img->type = eng::ImageType::Sliced;
    // The shorter side sets the rounding, so flat buttons keep sensible corners: 150 by 90 gives
    // 27, 160 by 190 gives 48.
    img->cornerRadius = std::min(size.x, size.y) * 0.3f;
    GameObject* t = s.CreateObject("Label", &o->transform());
    t->AddComponent<eng::RectTransform>()->Stretch();
    auto* text = t->AddComponent<eng::Text>(label, fontSize);
    text->outline = true;
    text->color = Color(1, 1, 1, 0.95f);
    auto* b = o->AddComponent<vk::ControlButton>();
    // The button gets the same colour as its image, so its normal state matches what was drawn at
    // creation.
    b->normalColor = color;
    return b;
}

}  // namespace

vk::MobileControls* CreateDrivingHud(eng::Scene& s, eng::Transform* parent) {
    // Without a parent the HUD makes its own canvas; with one, no canvas is added, so the parent
    // must already sit under one.
    if (!parent) {
        GameObject* canvasObj = s.CreateObject("DrivingHud");
        canvasObj->AddComponent<eng::Canvas>()->sortingOrder = 5;
        canvasObj->AddComponent<eng::RectTransform>();
        parent = &canvasObj->transform();
    }
    GameObject* root = Panel(s, "mobileButtons", parent);
    auto* controls = root->AddComponent<vk::MobileControls>();
    root->AddComponent<TouchControlsAutoHide>();  // out of the way while keys or a pad drive

    GameObject* buttons = Panel(s, "ButtonsLayout", &root->transform());
    const Color steerColor{0.15f, 0.2f, 0.3f, 0.7f};
    // Left and Right are both 150 wide and start 170 apart, which leaves a gap of 20 between them.
    controls->leftButton = Pedal(s, "Left", &buttons->transform(), {0, 0}, {40, 40}, {150, 150}, steerColor, "");
    controls->rightButton = Pedal(s, "Right", &buttons->transform(), {0, 0}, {210, 40}, {150, 150}, steerColor, "");
    for (auto* b : {controls->leftButton.Get(), controls->rightButton.Get()}) {
        GameObject* icon = s.CreateObject("Arrow", &b->transform());
        icon->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {90, 90});
        // The icon lies over the button, so it ignores raycasts and lets the touch reach the
        // button beneath.
        icon->AddComponent<eng::Image>(Color(1, 1, 1, 0.95f), "arrow")->raycastTarget = false;
        if (b == controls->leftButton.Get()) icon->transform().SetLocalScale({-1, 1, 1});  // mirrored
    }
    // The pedals and the handbrake serve both layouts; the nitro sits in the bottom corner, clear of
    // the plates on the right (the race ranking) when a banner pushes them down.
    controls->brakeButton = Pedal(s, "Brake", &root->transform(), {1, 0}, {-380, 40}, {150, 150}, {0.85f, 0.2f, 0.2f, 0.75f}, eng::TrMark("BRAKE"), 30);
    controls->gasButton = Pedal(s, "Gas", &root->transform(), {1, 0}, {-200, 40}, {160, 190}, {0.15f, 0.75f, 0.3f, 0.8f}, eng::TrMark("GAS"));
    // This nitro hangs under the buttons panel, not the root, so it comes and goes with that
    // layout.
    controls->nitroButton = Pedal(s, "Nitro", &buttons->transform(), {1, 0}, {-20, 40}, {150, 150}, {0.2f, 0.5f, 1.0f, 0.8f}, eng::TrMark("NOS"));
    controls->handbrakeButton = Pedal(s, "Handbrake", &root->transform(), {1, 0}, {-380, 210}, {150, 90}, {0.95f, 0.6f, 0.1f, 0.75f}, eng::TrMark("HAND"), 26);
    controls->buttonsLayout = buttons;

    GameObject* wheelLayout = Panel(s, "SteeringWheel_Layout", &root->transform());
    GameObject* wheelObj = s.CreateObject("SteeringWheel", &wheelLayout->transform());
    wheelObj->AddComponent<eng::RectTransform>()->Place({0, 0}, {50, 40}, {260, 260});
    wheelObj->AddComponent<eng::Image>(Color(0.12f, 0.14f, 0.18f, 0.85f), "circle");
    GameObject* hub = s.CreateObject("Hub", &wheelObj->transform());
    hub->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {150, 150});
    hub->AddComponent<eng::Image>(Color(0.3f, 0.33f, 0.4f, 0.9f), "circle")->raycastTarget = false;
    GameObject* top = s.CreateObject("TopMark", &wheelObj->transform());
    auto* mark = top->AddComponent<eng::RectTransform>();
    // The mark sits between hub and rim: centred 105 up and 34 across it spans 88 to 122, outside
    // the hub's radius of 75 and inside the wheel's 130.
    mark->Place({0.5f, 0.5f}, {0, 105}, {34, 34});
    top->AddComponent<eng::Image>(Color(1, 0.55f, 0.1f, 1), "circle")->raycastTarget = false;
    controls->steeringWheel = wheelObj->AddComponent<vk::SteeringWheel>();
    // The wheel gets the mark's RectTransform, which must therefore stay a child of the wheel
    // object.
    controls->steeringWheel->marker = mark;
    // Same anchor, offset, size and colour as the other nitro, so the button stays in place when
    // the layout changes.
    controls->wheelNitroButton = Pedal(s, "steeringNOS", &wheelLayout->transform(), {1, 0}, {-20, 40}, {150, 150}, {0.2f, 0.5f, 1.0f, 0.8f}, eng::TrMark("NOS"));
    controls->wheelLayout = wheelLayout;
    // In a portrait window the pedals move up a row, clear of the arrows and the wheel.
    auto* layout = root->AddComponent<ControlsLayout>();
    // Both nitro buttons are listed, so whichever layout is in use has its own moved. The steering
    // arrows are left out, since the pedals move to clear them.
    for (vk::ControlButton* b : {controls->brakeButton.Get(), controls->gasButton.Get(), controls->nitroButton.Get(),
                                 controls->handbrakeButton.Get(), controls->wheelNitroButton.Get()})
        layout->pedals.emplace_back(b->GetComponent<eng::RectTransform>());
    // Has to follow the assignments above, as the scheme works on the buttons and panels stored in
    // controls; neither panel has been switched off by this function before.
    controls->ApplyScheme();
    return controls;
}

}  // namespace game
