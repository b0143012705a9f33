/*
 * Turns each size button into one bounded change of the selected road piece, and shows that
 * piece's sizes in a label. Every button method hands Resize two small functions: one says which
 * kinds have that size, the other changes the piece or refuses at the bound. Resize then passes
 * the changed piece to the editor, or tells the player why nothing happened. The selection is read
 * from the editor's shared session at each press and each late update, so the component keeps no
 * piece of its own, only the label's last text.
 */
#include "game/scenes/editor/PieceSizer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/Text.h"
#include "game/scenes/editor/EditorController.h"

namespace game {

namespace {
// Steps and bounds of the size buttons (level units and degrees). The bounds stay inside what a
// course file may hold (EditorPiece::FromJson) and what drives: a bend of at most 180 degrees in
// one piece, a ramp at least 1 high.
constexpr float kLengthStep = 5, kMinLength = 10, kMaxLength = 200;
constexpr float kHeightStep = 1, kMinClimb = -20, kMaxClimb = 40, kMinLip = 1;
constexpr float kTurnStep = 15, kMinTurn = 15, kMaxTurn = 180;
constexpr float kGapStep = 2, kMaxGap = 40;

// A value within 0.01 of a whole number is shown without decimals, so 30.004 gives "30". Other
// values are cut after one decimal, not rounded: 12.57 becomes "12.570000" and then "12.5".
std::string Num(float v) {
    const long r = std::lround(v);
    return std::fabs(v - float(r)) < 0.01f ? std::to_string(r) : std::to_string(v).substr(0, std::to_string(v).find('.') + 2);
}
}  // namespace

std::string PieceSizer::SizesText(const EditorPiece& p) {
    std::string s = std::string(PieceKindName(p.kind)) + ": " + Num(p.length) + " long";
    switch (p.kind) {
        case PieceKind::Curve:
        case PieceKind::Loop:
            // The sign of `turn` is the direction and its size the angle: -45 reads "45 degrees
            // left".
            s += ", " + Num(std::fabs(p.turn)) + (p.turn < 0 ? " degrees left" : " degrees right");
            if (p.height != 0) s += ", climbs " + Num(p.height);
            break;
        case PieceKind::Ramp: s += ", " + Num(p.height) + " high, gap " + Num(p.gap); break;
        case PieceKind::Landing: s += ", " + Num(p.height) + " high"; break;
        default: break;
    }
    return s;
}

namespace {
bool Lip(PieceKind k) { return k == PieceKind::Ramp || k == PieceKind::Landing; }
bool Bend(PieceKind k) { return k == PieceKind::Curve || k == PieceKind::Loop; }
}  // namespace

// `has` is a plain function pointer, so the lambdas passed for it cannot capture anything. `what`
// is the adjective that completes the refusal, as in "It is as long as it goes".
template <class Change>
void PieceSizer::Resize(const char* what, bool (*has)(PieceKind), Change change) {
    EditorController* ed = editor.Get();
    if (!ed) return;
    const EditorCourse& c = EditorController::Session();
    const int s = c.Selected();
    // A negative index means nothing is selected, and it has to be ruled out before the pieces are
    // indexed.
    if (s < 0 || !IsRoadPiece(c.Pieces()[size_t(s)].kind)) return ed->Tell("Select a road piece to size it");
    // Working on a copy means a refused change leaves the course as it was; only ed->Resize below
    // hands the new sizes over.
    EditorPiece p = c.Pieces()[size_t(s)];
    if (!has(p.kind)) return ed->Tell(std::string("A ") + PieceKindName(p.kind) + " has no such size");
    if (!change(p)) return ed->Tell(std::string("It is as ") + what + " as it goes");
    ed->Resize(p);
}

void PieceSizer::Longer() {
    Resize("long", [](PieceKind k) { return k != PieceKind::Finish; }, [](EditorPiece& p) {
        if (p.length >= kMaxLength) return false;
        // The last step is cut short to land on the bound: 198 becomes 200, not 203.
        p.length = std::min(kMaxLength, p.length + kLengthStep);
        return true;
    });
}

void PieceSizer::Shorter() {
    Resize("short", [](PieceKind k) { return k != PieceKind::Finish; }, [](EditorPiece& p) {
        if (p.length <= kMinLength) return false;
        p.length = std::max(kMinLength, p.length - kLengthStep);
        return true;
    });
}

void PieceSizer::Higher() {
    Resize("high", [](PieceKind k) { return Lip(k) || Bend(k); }, [](EditorPiece& p) {
        // Height is not clamped as length is. A step that would pass the bound is refused whole,
        // so a piece at 39.5 stays there and does not move to 40.
        if (p.height + kHeightStep > kMaxClimb) return false;
        p.height += kHeightStep;
        return true;
    });
}

void PieceSizer::Lower() {
    Resize("low", [](PieceKind k) { return Lip(k) || Bend(k); }, [](EditorPiece& p) {
        // The floor depends on the kind: a ramp or landing at 1 is refused because 0 is below
        // kMinLip, while a curve or loop may go on down to -20.
        if (p.height - kHeightStep < (Lip(p.kind) ? kMinLip : kMinClimb)) return false;
        p.height -= kHeightStep;
        return true;
    });
}

void PieceSizer::Sharper() {
    // Only curves pass here, although the label shows a loop's turn as well.
    Resize("sharp", [](PieceKind k) { return k == PieceKind::Curve; }, [](EditorPiece& p) {
        if (std::fabs(p.turn) >= kMaxTurn) return false;
        // The step is added to the angle without its sign, and copysign puts the direction back: a
        // left bend of -45 goes to 60 and is stored as -60. Adding 15 to -45 directly would make
        // it gentler.
        p.turn = std::copysign(std::min(kMaxTurn, std::fabs(p.turn) + kTurnStep), p.turn);
        return true;
    });
}

void PieceSizer::Gentler() {
    Resize("gentle", [](PieceKind k) { return k == PieceKind::Curve; }, [](EditorPiece& p) {
        if (std::fabs(p.turn) <= kMinTurn) return false;
        // Stopping at kMinTurn keeps a bend from becoming straight or crossing to the other side:
        // -20 becomes -15, not -5.
        p.turn = std::copysign(std::max(kMinTurn, std::fabs(p.turn) - kTurnStep), p.turn);
        return true;
    });
}

void PieceSizer::WiderGap() {
    Resize("wide", [](PieceKind k) { return k == PieceKind::Ramp; }, [](EditorPiece& p) {
        if (p.gap >= kMaxGap) return false;
        p.gap = std::min(kMaxGap, p.gap + kGapStep);
        return true;
    });
}

void PieceSizer::NarrowerGap() {
    Resize("narrow", [](PieceKind k) { return k == PieceKind::Ramp; }, [](EditorPiece& p) {
        if (p.gap <= 0) return false;
        // A gap of 1 narrows to 0 instead of going negative.
        p.gap = std::max(0.0f, p.gap - kGapStep);
        return true;
    });
}

void PieceSizer::OnLateUpdate() {
    // The label follows the selection, whatever changed it.
    const EditorCourse& c = EditorController::Session();
    const int s = c.Selected();
    // Nothing selected, an index past the end and a selected prop all give an empty text, which
    // clears the label.
    std::string now = s >= 0 && s < int(c.Pieces().size()) && IsRoadPiece(c.Pieces()[size_t(s)].kind)
                          ? SizesText(c.Pieces()[size_t(s)])
                          : "";
    // This runs every frame, so the label is touched only when its text differs from the last one.
    if (now == shown_) return;
    shown_ = now;
    if (sizes) sizes->SetText(now);
}

void PieceSizer::Describe(eng::ClassInfo<PieceSizer>& c) {
    c.Field("sizes", &PieceSizer::sizes)
        .Method("Longer", &PieceSizer::Longer)
        .Method("Shorter", &PieceSizer::Shorter)
        .Method("Higher", &PieceSizer::Higher)
        .Method("Lower", &PieceSizer::Lower)
        .Method("Sharper", &PieceSizer::Sharper)
        .Method("Gentler", &PieceSizer::Gentler)
        .Method("WiderGap", &PieceSizer::WiderGap)
        .Method("NarrowerGap", &PieceSizer::NarrowerGap);
}

}  // namespace game
