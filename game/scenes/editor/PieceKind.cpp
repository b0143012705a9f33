#include "game/scenes/editor/PieceKind.h"

namespace game {

namespace {
struct KindRow {
    PieceKind kind;
    const char* name;
    const char* propTemplate;
};
const KindRow kKinds[] = {
    {PieceKind::Straight, "Straight", ""},     {PieceKind::Curve, "Curve", ""},
    {PieceKind::Ramp, "Ramp", ""},             {PieceKind::Landing, "Landing", ""},
    {PieceKind::Loop, "Loop", ""},             {PieceKind::Checkpoint, "Checkpoint", ""},
    {PieceKind::Finish, "Finish", ""},         {PieceKind::Coins, "Coins", ""},
    {PieceKind::Cannon, "Cannon", "Cannon"},   {PieceKind::Pendulum, "Pendulum", "Pendulum"},
    {PieceKind::Mover, "Mover", "SlidingPlatform"}, {PieceKind::Rotator, "Rotator", "Turntable"},
    {PieceKind::StartLight, "StartLight", "StartLight"},
};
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

bool PieceKindFromName(const std::string& name, PieceKind& out) {
    for (const KindRow& r : kKinds)
        if (name == r.name) {
            out = r.kind;
            return true;
        }
    return false;
}

bool IsRoadPiece(PieceKind kind) { return *Row(kind).propTemplate == '\0'; }

const char* PropTemplate(PieceKind kind) { return Row(kind).propTemplate; }

}  // namespace game
