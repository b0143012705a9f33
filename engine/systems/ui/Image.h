#pragma once
// Image: a coloured rectangle or a sprite of the UI atlas ("rounded" panels and buttons slice
// their corners; icons keep their aspect inside the rectangle). Filled images show fillAmount of
// themselves: left to right, bottom to top, or clockwise from the top.
#include <string>

#include "engine/systems/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Color& c, std::string spriteName = "") : sprite(std::move(spriteName)) { color = c; }

    std::string sprite;          // "" : a plain rectangle
    ImageType type = ImageType::Simple;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 18;     // sliced sprites: corner size in canvas units
    bool preserveAspect = true;  // icons
    // A soft drop shadow under the image (panels and buttons).
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.35f};
    Vec2 shadowOffset{0, -6};    // canvas units

    void Populate(UiDrawList& list, const Rect& r, float unit, float alpha) const override;

    static void Describe(ClassInfo<Image>& c);

private:
    void Sliced(UiDrawList& list, const Rect& r, const Rect& uv, float borderPx, float corner,
                uint32_t col, float threshold = 0.5f, float softness = 0) const;
    void Filled(UiDrawList& list, const Rect& r, const Rect& uv, uint32_t col) const;
};

}  // namespace eng
