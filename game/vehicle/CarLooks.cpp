#include "game/vehicle/CarLooks.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int kSkinSize = 256;  // u around the body's cross-section, v along its length

using Paint = eng::Color (*)(float u, float v, int car);

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kDark{0.12f, 0.12f, 0.14f, 1};

// Two stripes over the bonnet, roof and boot: u = 0.5 is the top of the car.
eng::Color Stripes(float u, float, int) {
    float d = std::fabs(u - 0.5f);
    return d > 0.025f && d < 0.07f ? kDark : kWhite;
}

// Flames licking back from the nose along both flanks.
eng::Color Flames(float u, float v, int) {
    float side = std::fabs(u - 0.5f);  // 0 top, 0.5 bottom
    if (side < 0.18f || side > 0.42f) return kWhite;
    float across = (side - 0.18f) / 0.24f;  // 0 shoulder .. 1 sill
    float tongue = 0.55f + 0.25f * std::sin(across * 18.0f) + 0.1f * std::sin(across * 41.0f);
    if (v < 1.0f - tongue) return kWhite;
    float heat = (v - (1.0f - tongue)) / tongue;
    return heat > 0.55f ? eng::Color{1.0f, 0.85f, 0.2f, 1} : eng::Color{1.0f, 0.35f, 0.08f, 1};
}

// Blotches of three greens and browns.
eng::Color Camouflage(float u, float v, int car) {
    float n = std::sin(u * 23.0f + car) * std::sin(v * 17.0f) + 0.5f * std::sin(u * 51.0f - v * 37.0f) +
              0.35f * std::sin(v * 71.0f + u * 13.0f);
    if (n > 0.55f) return {0.25f, 0.3f, 0.18f, 1};
    if (n > 0.05f) return {0.55f, 0.55f, 0.4f, 1};
    if (n < -0.6f) return {0.35f, 0.25f, 0.17f, 1};
    return kWhite;
}

// A chequered band around the middle of the car.
eng::Color Checks(float u, float v, int) {
    if (v < 0.35f || v > 0.6f) return kWhite;
    int cu = int(u * 40), cv = int(v * 40);
    return (cu + cv) % 2 ? kDark : kWhite;
}

// The car's racing number in a white roundel on each door: a 3x5 pixel font scaled up.
bool Digit(int d, int x, int y) {
    static const char* font[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                   "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                   "111101111101111", "111101111001111"};
    if (x < 0 || x > 2 || y < 0 || y > 4) return false;
    return font[d % 10][y * 3 + x] == '1';
}
eng::Color Number(float u, float v, int car) {
    // Door centres at u = 0.3 and 0.7 (the flanks), halfway along.
    for (float cu : {0.27f, 0.73f}) {
        float du = (u - cu) * 4.0f, dv = (v - 0.47f) * 5.0f;  // the roundel is round on the car
        float r = std::sqrt(du * du + dv * dv);
        if (r > 0.6f) continue;
        if (r > 0.52f) return kDark;
        int number = 7 + car * 11;  // two digits
        float gx = (du + 0.4f) / 0.8f * 7.0f, gy = (0.4f - dv) / 0.8f * 5.0f;
        int px = int(std::floor(gx)), py = int(std::floor(gy));
        bool ink = (px < 3 && Digit(number / 10, px, py)) || (px >= 4 && Digit(number % 10, px - 4, py));
        return ink ? kDark : kWhite;
    }
    return kWhite;
}

std::shared_ptr<eng::Texture> Skin(Paint paint, int car) {
    auto t = std::make_shared<eng::Texture>(kSkinSize, kSkinSize);
    for (int y = 0; y < kSkinSize; ++y)
        for (int x = 0; x < kSkinSize; ++x)
            t->SetPixel(x, y, paint((x + 0.5f) / kSkinSize, (y + 0.5f) / kSkinSize, car));
    return t;
}

}  // namespace

std::shared_ptr<eng::Material> RimMaterial() {
    static std::shared_ptr<eng::Material> m = [] {
        auto r = eng::Material::Lit(DefaultRimColor());
        r->name = "rimMat";
        r->specular = 0.9f;
        return r;
    }();
    return m;
}

std::shared_ptr<eng::Material> GlassMaterial() {
    static std::shared_ptr<eng::Material> m = [] {
        auto g = eng::Material::Lit(DefaultGlassColor());
        g->name = "GlassMat";
        g->specular = 1.0f;
        return g;
    }();
    return m;
}

eng::Color DefaultRimColor() { return {0.78f, 0.79f, 0.82f, 1}; }
eng::Color DefaultGlassColor() { return {0.1f, 0.14f, 0.2f, 1}; }

const std::vector<std::shared_ptr<eng::Texture>>& BodyTextures(int car) {
    constexpr int kCars = 7;
    static std::array<std::vector<std::shared_ptr<eng::Texture>>, kCars> skins;
    if (car < 0 || car >= kCars) car = 0;
    auto& list = skins[car];
    if (list.empty()) {
        list.push_back(eng::Texture::Solid(kWhite));
        for (Paint p : {Stripes, Flames, Camouflage, Checks, Number}) list.push_back(Skin(p, car));
    }
    return list;
}

}  // namespace game
