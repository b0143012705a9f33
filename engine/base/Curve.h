#pragma once
// Curves (key frames of a value over time, smooth between keys) and colour gradients.
#include <vector>

#include "engine/base/Math.h"

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
    // Keys with tangents following the neighbouring keys (a smooth curve through the points).
    static Curve Smooth(const std::vector<std::pair<float, float>>& points);
    static Curve Linear(const std::vector<std::pair<float, float>>& points);

    // Hermite between keys; clamped to the first and last key outside them.
    float Evaluate(float t) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<CurveKey> keys_;
};

class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };
    Gradient() = default;
    explicit Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}
    Color Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace eng
