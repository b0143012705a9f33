#pragma once
// What the player is told when progress cannot be saved: a batch of changes that failed to land
// (nothing of it changed), and, once a run, a store that cannot be written at all (the game then
// plays on what it holds in memory).
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "game/state/RunState.h"

namespace game {

namespace save_notices {

inline constexpr const char* kPurchaseNotSaved = eng::TrMark("The purchase could not be saved");
inline constexpr const char* kProgressNotSaved = eng::TrMark("Your progress could not be saved");
inline constexpr const char* kStoreNotWritable = eng::TrMark("Progress will not be saved: the save folder cannot be written");

// Saves `batch`; when it fails (and so changed nothing) shows `message` in a toast. Whether it
// landed.
bool Commit(eng::PrefsBatch& batch, const char* message);

// The one notice of a run whose store cannot be written; later calls in the same run show
// nothing (a fresh run, CurrentRun() = RunState{}, may show it again). Whether it showed it.
bool ShowOnceWhenUnwritable();

}  // namespace save_notices

}  // namespace game
