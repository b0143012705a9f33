#include "game/camera/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/Time.h"
#include "engine/systems/ui/Text.h"

namespace game {

void FPSDisplay::OnEnable() {
    // A fresh reading each time it is shown; the old one would describe frames long gone.
    elapsed_ = 0;
    frames_ = 0;
    if (label) label->SetText("-- FPS");
}

void FPSDisplay::OnUpdate() {
    elapsed_ += eng::Time::UnscaledDeltaTime();
    ++frames_;
    if (elapsed_ < kWindow) return;
    if (label) label->SetText(Reading(frames_, elapsed_));
    elapsed_ = 0;
    frames_ = 0;
}

std::string FPSDisplay::Reading(int frames, float seconds) {
    if (frames <= 0 || seconds <= 0) return "-- FPS";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d FPS  %.1f ms", int(std::lround(frames / seconds)), 1000.0f * seconds / float(frames));
    return buf;
}

}  // namespace game
