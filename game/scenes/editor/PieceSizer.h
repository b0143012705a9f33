#pragma once
// The sizes of the selected road piece, changed from the editor's size buttons: longer or
// shorter, higher or lower (a ramp's lip, a landing's top, the climb of a bend or a loop), a
// sharper or gentler bend, a wider or narrower gap after a ramp. Each step is one edit (undone
// like any other) and stays inside the sizes a course file may hold; the pieces after it follow.
// A label says the selected piece's sizes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/scenes/editor/PieceKind.h"

namespace eng {
class Text;
}

namespace game {

class EditorController;
struct EditorPiece;

class PieceSizer : public eng::Component {
public:
    eng::Ref<EditorController> editor;
    eng::Ref<eng::Text> sizes;  // "Ramp 3: 30 long, 5 high, gap 12"

    void OnLateUpdate() override;

    void Longer();
    void Shorter();
    void Higher();
    void Lower();
    void Sharper();
    void Gentler();
    void WiderGap();
    void NarrowerGap();

    // What the label says for a piece (its sizes, as the player reads them).
    static std::string SizesText(const EditorPiece& p);

    static void Describe(eng::ClassInfo<PieceSizer>& c);

private:
    // Applies `change` to a copy of the selected road piece and lays it; says why not otherwise.
    template <class Change>
    void Resize(const char* what, bool (*has)(PieceKind), Change change);
    std::string shown_;
};

}  // namespace game
