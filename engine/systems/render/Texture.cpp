/*
 * Stores pixels in CPU memory and fills them with generated patterns. The generators create a
 * texture, compute each texel from its coordinates and return it; the noisy ones build on Hash and
 * ValueNoise, which give the same result for the same seed. Neither SetPixel nor writing through
 * Pixels() raises the version, so code that edits a texture already uploaded must call
 * MarkChanged() afterwards.
 */
#include "engine/systems/render/Texture.h"

#include <atomic>
#include <cmath>

namespace eng {

namespace {
// Ids count up and are not reused, so a backend cache keyed by id cannot take a new texture for a
// destroyed one. Atomic, so creation on several threads still gives distinct ids.
std::atomic<uint64_t> g_nextTextureId{1};

uint8_t ToByte(float v) { return uint8_t(std::lround(math::Clamp01(v) * 255.0f)); }

// Unsigned arithmetic wraps by definition, which the mixing relies on. The low 16 bits of the
// result are scaled to 0..1, both ends included.
float Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Tileable value noise on a `period` grid.
float ValueNoise(float x, float y, int period, uint32_t seed) {
    // Floor, not a cast alone, keeps fx and fy in 0..1 for negative coordinates as well.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto h = [&](int ix, int iy) {
        // The double remainder wraps negative cells too: with period 8, -1 becomes 7. The period
        // must not be zero.
        return Hash(((ix % period) + period) % period, ((iy % period) + period) % period, seed);
    };
    // Smoothstep weights have zero slope at the lattice lines, which hides the grid.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * sx;
    float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}
}  // namespace

// Every byte starts at 255, so a new RGBA8 texture is opaque white.
Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format), id_(g_nextTextureId++),
      pixels_(size_t(width) * height * (format == Format::RGBA8 ? 4 : 1), 255) {}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In an RGBA8 texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    size_t i = (size_t(y) * width_ + x) * Channels();
    if (format_ == Format::R8) {
        pixels_[i] = ToByte(c.r);
        return;
    }
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    size_t i = (size_t(y) * width_ + x) * Channels();
    if (format_ == Format::R8) {
        float v = pixels_[i] / 255.0f;
        return {v, v, v, 1};
    }
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

std::shared_ptr<Texture> Texture::Solid(const Color& c) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, c);
    return t;
}

std::shared_ptr<Texture> Texture::Checker(int size, int cells, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture>(size, size);
    // The integer division may leave a cut last square: size 64 with 10 cells gives squares of 6
    // and a last one of 4. The outer max avoids a zero divisor when there are more cells than
    // texels.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / cell + y / cell) & 1) ? b : a);
    return t;
}

std::shared_ptr<Texture> Texture::Road() {
    const int w = 128, h = 256;
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // 256 rows at 4 texels per cell make 64 cells, equal to the period, so the smooth
            // noise repeats without a seam along the road.
            float n = ValueNoise(x / 4.0f, y / 4.0f, 64, 3) * 0.06f + Hash(x, y, 9) * 0.05f;
            Color c{0.22f + n, 0.23f + n, 0.26f + n, 1};
            float u = (x + 0.5f) / w;
            bool edge = (u > 0.04f && u < 0.08f) || (u > 0.92f && u < 0.96f);
            // Four texels wide; each 128 rows hold a dash of 72 and a gap of 56, so the texture
            // carries two dashes.
            bool centre = std::fabs(u - 0.5f) < 0.018f && (y % 128) < 72;
            if (edge || centre) c = {0.95f, 0.95f, 0.92f, 1};
            if (u < 0.03f || u > 0.97f) c = {0.85f, 0.2f, 0.15f, 1};
            t->SetPixel(x, y, c);
        }
    }
    return t;
}

std::shared_ptr<Texture> Texture::CloudNoise(int size, int cells) {
    auto t = std::make_shared<Texture>(size, size, Format::R8);
    float cell = float(size) / float(cells);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float s = 0, a = 0.5f, f = 1.0f;
            // The period doubles with the frequency (8, 16, 32, 64 for 8 cells), so each octave
            // tiles. The weights add up to 0.9375, so the sum stays below 1.
            for (int o = 0; o < 4; ++o, a *= 0.5f, f *= 2.0f)
                s += a * ValueNoise(x / cell * f, y / cell * f, int(cells * f), 11 + o);
            t->Pixels()[size_t(y) * size + x] = ToByte(s);
        }
    return t;
}

std::shared_ptr<Texture> Texture::Noise(int size, const Color& base, float amount, uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The periods are size / 8 and size / 2, so size must be at least 8, and a multiple of
            // 8 for the pattern to tile.
            float n = ValueNoise(x / 8.0f, y / 8.0f, size / 8, seed) * 0.6f +
                      ValueNoise(x / 2.0f, y / 2.0f, size / 2, seed + 1) * 0.4f;
            // Maps noise 0..1 to a brightness factor of 1 - amount to 1 + amount: 0.8 to 1.2 for
            // an amount of 0.2.
            float k = 1 + (n - 0.5f) * 2 * amount;
            t->SetPixel(x, y, {base.r * k, base.g * k, base.b * k, base.a});
        }
    return t;
}

std::shared_ptr<Texture> Texture::SoftSpot(int size) {
    auto t = std::make_shared<Texture>(size, size);
    t->repeat = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at texel centres keeps the spot symmetric: with size 4, dx runs -0.75,
            // -0.25, 0.25, 0.75.
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = math::Clamp01(1 - r);
            t->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    return t;
}

std::shared_ptr<Texture> Texture::Stripes(int size, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture>(size, size);
    // Bands are size / 4 wide, so size must be at least 4. When 4 divides it, one full tile shifts
    // the band number by 4, the parity holds and the stripes meet at the borders.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, (((x + y) / (size / 4)) & 1) ? b : a);
    return t;
}

}  // namespace eng
