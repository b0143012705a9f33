#pragma once
// ShowToast: a short message over the game (the phone's toast). The message waits in
// the run's CurrentRun().notices.toastString until the toast is built, so a second request
// before then shows the later text.
#include <string>
#include "game/state/RunState.h"

namespace game {

class ShowToast {
public:
    static void showToastMessage(const std::string& toastMsg);

private:
    static void showToast();
};

}  // namespace game
