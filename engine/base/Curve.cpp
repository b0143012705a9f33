/*
 * Builds curves from points and samples curves and gradients by time. Linear and Smooth differ
 * only in the tangents they store, which Evaluate blends with the key values. Sampling searches
 * from the front and relies on keys in ascending time order.
 */
#include "engine/base/Curve.h"

namespace eng {

Curve Curve::Linear(const std::vector<std::pair<float, float>>& p) {
    std::vector<CurveKey> k(p.size());
    for (size_t i = 0; i < p.size(); ++i) k[i] = {p[i].first, p[i].second, 0, 0};
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        float dt = p[i + 1].first - p[i].first;
        // Both ends of a segment get its own slope, which makes the cubic a straight line. Keys at
        // equal times get 0 instead of a division by zero.
        float slope = dt != 0 ? (p[i + 1].second - p[i].second) / dt : 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return Curve(std::move(k));
}

Curve Curve::Smooth(const std::vector<std::pair<float, float>>& p) {
    std::vector<CurveKey> k(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        k[i] = {p[i].first, p[i].second, 0, 0};
        // Inner keys take the slope between their neighbours: (0,0), (1,1), (2,4) give the middle
        // key 4 / 2 = 2. The end keys stay flat.
        if (i > 0 && i + 1 < p.size()) {
            float dt = p[i + 1].first - p[i - 1].first;
            float t = dt != 0 ? (p[i + 1].second - p[i - 1].second) / dt : 0;
            k[i].inTangent = k[i].outTangent = t;
        }
    }
    return Curve(std::move(k));
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const CurveKey& a = keys_[i - 1];
    const CurveKey& b = keys_[i];
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time but s runs from 0 to 1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float dt = b.time - a.time;
    return math::Lerp(a.color, b.color, dt > 0 ? (t - a.time) / dt : 1.0f);
}

}  // namespace eng
