#include "game/state/ShowToast.h"

#include "engine/base/Log.h"
#include "engine/systems/ui/Toast.h"

namespace game {

void ShowToast::showToastMessage(const std::string& toastMsg) {
    toastString = toastMsg;
    showToast();
}

void ShowToast::showToast() {
    eng::Log::Info("Running on UI thread");
    eng::Toast::Show(toastString);
}

}  // namespace game
