#pragma once
// Texture: pixels kept on the CPU (RGBA8, or one channel for the UI's distance-field atlas); the
// GL backend uploads a texture again whenever its version changes. Textures are procedural.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Texture {
public:
    enum class Format { RGBA8, R8 };

    Texture(int width, int height, Format format = Format::RGBA8);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    int Channels() const { return format_ == Format::RGBA8 ? 4 : 1; }
    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }
    bool repeat = true;   // wrap mode: repeat, else clamp
    bool smooth = true;   // linear filtering with mipmaps

    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void MarkChanged() { ++version_; }

    // Procedural textures.
    static std::shared_ptr<Texture> Solid(const Color& c);
    static std::shared_ptr<Texture> Checker(int size, int cells, const Color& a, const Color& b);
    // Asphalt with white edge lines and a dashed centre line; u across, v along the road.
    static std::shared_ptr<Texture> Road();
    // Soft value noise around `base` (grass, sand, concrete).
    static std::shared_ptr<Texture> Noise(int size, const Color& base, float amount, uint32_t seed = 7);
    // A round soft spot: white, alpha falling from the centre (blob shadows, particles).
    static std::shared_ptr<Texture> SoftSpot(int size);
    // Tiling cloud cover: four octaves of value noise over `cells` lattice cells, in one
    // channel (the sky samples it instead of evaluating noise on every pixel).
    static std::shared_ptr<Texture> CloudNoise(int size, int cells);
    // Diagonal warning stripes (rails, barriers).
    static std::shared_ptr<Texture> Stripes(int size, const Color& a, const Color& b);

private:
    int width_, height_;
    Format format_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
