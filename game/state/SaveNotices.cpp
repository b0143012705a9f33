/*
 * Tells the player by toast when saving fails or the store cannot be written.
 */
#include "game/state/SaveNotices.h"

#include "engine/systems/storage/Prefs.h"
#include "game/state/ShowToast.h"
#include "game/state/RunState.h"

namespace game {

namespace save_notices {

bool Commit(eng::PrefsBatch& batch, const char* message) {
    if (batch.Commit()) return true;
    ShowToast::showToastMessage(message);
    return false;
}

bool ShowOnceWhenUnwritable() {
    // True means this call showed the toast. The flag lives in the run state, so assigning a fresh
    // RunState allows it again.
    if (eng::Prefs::Writable() || CurrentRun().notices.storeNotWritableShown) return false;
    CurrentRun().notices.storeNotWritableShown = true;
    ShowToast::showToastMessage(kStoreNotWritable);
    return true;
}

}  // namespace save_notices

}  // namespace game
