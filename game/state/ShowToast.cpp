/*
 * Passes a toast's text through the run state: showToastMessage stores it and showToast reads it
 * back, so the store must come first.
 */
#include "game/state/ShowToast.h"

#include "engine/base/Log.h"
#include "engine/systems/ui/Toast.h"
#include "game/state/RunState.h"

namespace game {

void ShowToast::showToastMessage(const std::string& toastMsg) {
    CurrentRun().notices.toastString = toastMsg;
    showToast();
}

void ShowToast::showToast() {
    eng::Log::Info("Running on UI thread");
    eng::Toast::Show(CurrentRun().notices.toastString);
}

}  // namespace game
