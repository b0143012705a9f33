// Where the car's inputs come from: the player's keys and pads, the on-screen controls, a computer
// driver, and the permanent-gas and may-be-controlled switches.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/MobileControls.h"

using eng::DriveControl;
using eng::Input;

TEST(CarInputs, EverySourceFeedsTheSameInputs) {
    struct Case {
        const char* what;
        bool keyGas, keyLeft, keyNitro, touchGas, touchRight, permanentGas, canControl, external;
        float gas, steer, boost;
    };
    // At rest the inputs are gas 0, steer 0 and boost 1, and nitro raises boost to 2.5. Keys and
    // touch are summed, so left (-1) and right (+1) give 0.
    const Case cases[] = {
        {"keyboard gas and left", true, true, false, false, false, false, true, false, 1, -1, 1},
        {"shift boosts", true, false, true, false, false, false, true, false, 1, 0, 2.5f},
        {"on-screen gas and right", false, false, false, true, true, false, true, false, 1, 1, 1},
        {"key left and touch right cancel", false, true, false, false, true, false, true, false, 0, 0, 1},
        {"permanent gas", false, false, false, false, false, true, true, false, 1, 0, 1},
        {"may not be controlled", true, true, true, true, false, false, false, false, 0, 0, 1},
        {"another controller drives", true, true, false, false, false, false, true, true, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // A new engine for each row keeps one row's car and buttons out of the next.
        eng::Engine engine;
        eng::InputModule input;
        auto* scene = engine.Scenes().Active();
        auto* hud = scene->CreateObject("mobileButtons");
        auto* touch = hud->AddComponent<vk::MobileControls>();
        touch->gasButton = scene->CreateObject("Gas", &hud->transform())->AddComponent<vk::ControlButton>();
        touch->rightButton = scene->CreateObject("Right", &hud->transform())->AddComponent<vk::ControlButton>();
        auto* car = scene->CreateObject("Car")->AddComponent<vk::CarController>();
        car->permanentGas = c.permanentGas;
        car->canControl = c.canControl;
        // With another controller in charge the car must not write its inputs, so they stay at
        // rest although keys are held and canControl is true.
        car->externalController = c.external;
        // All three keys are written in each row, pressed or not, so none stays held from the row
        // before.
        Input::SetDrive(DriveControl::Gas, c.keyGas);
        Input::SetDrive(DriveControl::Left, c.keyLeft);
        Input::SetDrive(DriveControl::Nitro, c.keyNitro);
        // The two presses use different pointer ids, so they can be held together.
        if (c.touchGas) touch->gasButton->PointerDown(1);
        if (c.touchRight) touch->rightButton->PointerDown(2);
        engine.Frame(1 / 60.0f);
        // The second frame lets a press reach the car through MobileControls whichever of the two
        // updates first.
        engine.Frame(1 / 60.0f);
        EXPECT_FLOAT_EQ(car->inputs.gas, c.gas) << c.what;
        EXPECT_FLOAT_EQ(car->inputs.steer, c.steer) << c.what;
        EXPECT_FLOAT_EQ(car->inputs.boost, c.boost) << c.what;
    }
}
