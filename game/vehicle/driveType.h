#pragma once
// Which wheels of a `controller` car are driven.

namespace game {

enum class driveType { frontWheelDrive = 0, rearWheelDrive = 1, allWheelDrive = 2, sixWheelDrive = 3 };

}  // namespace game
