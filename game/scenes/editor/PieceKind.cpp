/*
 * Keeps one table row for each piece kind and answers questions about a kind from it: its name,
 * the template a prop is built from, and whether it is road. Lookups by kind index the table
 * directly, while the lookup by name walks it row by row.
 */
#include "game/scenes/editor/PieceKind.h"

#include "engine/systems/platform/Translator.h"

namespace game {

namespace {
// The names are the course files' kinds and, looked up in the catalog, the palette's labels.
struct KindRow {
    PieceKind kind;
    const char* name;
    const char* propTemplate;
};
const KindRow kKinds[] = {
    {PieceKind::Straight, eng::TrMark("Straight"), ""},     {PieceKind::Curve, eng::TrMark("Curve"), ""},
    {PieceKind::Ramp, eng::TrMark("Ramp"), ""},             {PieceKind::Landing, eng::TrMark("Landing"), ""},
    {PieceKind::Loop, eng::TrMark("Loop"), ""},             {PieceKind::Checkpoint, eng::TrMark("Checkpoint"), ""},
    {PieceKind::Finish, eng::TrMark("Finish"), ""},         {PieceKind::Coins, eng::TrMark("Coins"), ""},
    {PieceKind::Cannon, eng::TrMark("Cannon"), "Cannon"},   {PieceKind::Pendulum, eng::TrMark("Pendulum"), "Pendulum"},
    {PieceKind::Mover, eng::TrMark("Mover"), "SlidingPlatform"}, {PieceKind::Rotator, eng::TrMark("Rotator"), "Turntable"},
    {PieceKind::StartLight, eng::TrMark("StartLight"), "StartLight"},
};
// The enum value is the index, so the rows must stand in the enum's order with none left out:
// Cannon is 8 and reads the ninth row. A kind without a row would read past the end.
const KindRow& Row(PieceKind kind) { return kKinds[int(kind)]; }
}  // namespace

const std::vector<PieceKind>& AllPieceKinds() {
    static const std::vector<PieceKind> all = [] {
        std::vector<PieceKind> v;
        for (const KindRow& r : kKinds) v.push_back(r.kind);
        return v;
    }();
    return all;
}

const char* PieceKindName(PieceKind kind) { return Row(kind).name; }

// The match is exact, capitals included. `out` is written only on a match, so a caller's value
// survives an unknown name.
bool PieceKindFromName(const std::string& name, PieceKind& out) {
    for (const KindRow& r : kKinds)
        if (name == r.name) {
            out = r.kind;
            return true;
        }
    return false;
}

// An empty template is what marks road, so Coins counts as road too.
bool IsRoadPiece(PieceKind kind) { return *Row(kind).propTemplate == '\0'; }

const char* PropTemplate(PieceKind kind) { return Row(kind).propTemplate; }

}  // namespace game
