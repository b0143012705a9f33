#pragma once
// Course templates that act on the player's camera rather than on the car.
namespace eng {
class GameObject;
}

namespace game {

// "ChangeCameraAngle": an invisible trigger volume 14 wide, 24 high (from 4 under its origin) and
// 20 long, with a ChangeCameraAngle zone; laid over a jump, scaled along z to cover run-up, gap
// and landing. Its Distance, Height and Rotation are set per placement in the level file.
eng::GameObject* MakeChangeCameraAngleZone();

}  // namespace game
