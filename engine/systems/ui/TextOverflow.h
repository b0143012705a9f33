#pragma once
// TextOverflow: finds the texts that leave their widgets. Each text is laid out in its own
// rectangle exactly as it is drawn there (best fit shrinking it first), and one whose widest line
// is wider than the rectangle, or whose lines are taller, is reported with the path of names
// from the scene's root to it. Layout data only: nothing is drawn, so tests run it headless
// over every panel of a scene, shown or hidden, at any screen size.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;
class Text;

struct TextOverflow {
    std::string path;    // "Canvas/menu_panel/PlayBtn_Menu/Text"
    std::string text;
    float fontSize = 0;  // as set
    float drawnSize = 0; // after best fit
    Vec2 extent{0};      // widest line and height of the lines
    Vec2 box{0};         // the rectangle (both in the widget's own units: canvas units unscaled)
    bool wider = false, taller = false;

    std::string Describe() const;

    // The texts under `root` (itself included) that overflow, in hierarchy order; hidden
    // objects' texts too when `includeHidden`. Height is only checked when `checkHeight`.
    static std::vector<TextOverflow> Find(GameObject& root, bool includeHidden, bool checkHeight);
    // One text, laid out in its rectangle; empty `path` when it fits.
    static TextOverflow Check(const Text& text, bool checkHeight);
};

}  // namespace eng
