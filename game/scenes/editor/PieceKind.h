#pragma once
// The kinds of piece the course editor lays. Road pieces (Straight to Finish) snap one after
// another to the open end of the course; props (Cannon to StartLight) stand where they are put.
#include <string>
#include <vector>

namespace game {

enum class PieceKind { Straight, Curve, Ramp, Landing, Loop, Checkpoint, Finish, Coins, Cannon, Pendulum, Mover, Rotator, StartLight };

// Every kind in palette order.
const std::vector<PieceKind>& AllPieceKinds();
// "Straight", "Curve", ... (the palette buttons are EditorPiece_<name>).
const char* PieceKindName(PieceKind kind);
// false for a name that is no kind.
bool PieceKindFromName(const std::string& name, PieceKind& out);
// Road pieces extend the course from its open end; props are placed freely.
bool IsRoadPiece(PieceKind kind);
// The level template a prop is built from ("Cannon", "SlidingPlatform", ...); "" for road pieces.
const char* PropTemplate(PieceKind kind);

}  // namespace game
