#include "game/state/SaveNotices.h"

#include "engine/systems/storage/Prefs.h"
#include "game/state/ShowToast.h"

namespace game {

namespace save_notices {

namespace {
bool& Shown() {
    static bool shown = false;
    return shown;
}
}  // namespace

bool Commit(eng::PrefsBatch& batch, const char* message) {
    if (batch.Commit()) return true;
    ShowToast::showToastMessage(message);
    return false;
}

bool ShowOnceWhenUnwritable() {
    if (eng::Prefs::Writable() || Shown()) return false;
    Shown() = true;
    ShowToast::showToastMessage(kStoreNotWritable);
    return true;
}

void Reset() { Shown() = false; }

}  // namespace save_notices

}  // namespace game
