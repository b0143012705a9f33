#pragma once
// Speeds: bodies move in metres per second, while drivers, speed limits and the speedometer
// speak kilometres per hour. 1 m/s is 3.6 km/h (3600 s an hour over 1000 m a kilometre); the
// factor is named once here so every conversion agrees.
namespace vk {

constexpr float kKmhPerMetrePerSecond = 3.6f;

constexpr float ToKmh(float metresPerSecond) { return metresPerSecond * kKmhPerMetrePerSecond; }
constexpr float ToMetresPerSecond(float kmh) { return kmh / kKmhPerMetrePerSecond; }

}  // namespace vk
