#pragma once
// Which wheels of a `controller` car are driven.
enum class driveType { frontWheelDrive = 0, rearWheelDrive = 1, allWheelDrive = 2, sixWheelDrive = 3 };
