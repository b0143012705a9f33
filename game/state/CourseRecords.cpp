/*
 * Keeps the best stars and best time of each player's course in the preferences store, and formats
 * times for display. Record compares a finish with the kept results and commits only what
 * improved, in one batch.
 */
#include "game/state/CourseRecords.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"

namespace game {

int CourseRecords::Stars(const std::string& name) { return eng::Prefs::GetInt(SaveKeys::CourseStars(name)); }

std::optional<int> CourseRecords::BestMs(const std::string& name) {
    const std::string key = SaveKeys::CourseBest(name);
    // Asking for the key first tells a course with no finish from one with a kept time of 0.
    if (!eng::Prefs::HasKey(key)) return std::nullopt;
    return eng::Prefs::GetInt(key);
}

std::string CourseRecords::TimeText(int ms) {
    // The last digit is dropped, not rounded: 48279 ms is 4827 hundredths and shows as "00:48.27".
    const int hundredths = ms / 10;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return buf;
}

std::string CourseRecords::BestText(const std::string& name) {
    const std::optional<int> best = BestMs(name);
    return best ? TimeText(*best) : "--:--.--";
}

bool CourseRecords::Record(const std::string& name, float seconds, int stars) {
    // A time past the int range of milliseconds (24 days) is kept as the longest one.
    const double ms = std::round(double(seconds) * 1000.0);
    // The range is checked before the cast because converting a double that does not fit an int is
    // undefined. A negative time becomes 0.
    const int t = ms < 0 ? 0 : ms > double(INT_MAX) ? INT_MAX : int(ms);
    eng::PrefsBatch result;
    if (stars > Stars(name)) result.SetInt(SaveKeys::CourseStars(name), stars);
    // Stars and time are judged apart, so a slower finish with more stars updates the stars alone.
    // An equal time writes nothing.
    if (const std::optional<int> best = BestMs(name); !best || t < *best) result.SetInt(SaveKeys::CourseBest(name), t);
    if (result.Empty()) return true;
    return save_notices::Commit(result, save_notices::kProgressNotSaved);
}

bool CourseRecords::Forget(const std::string& name) {
    // Nothing kept is nothing to remove (a course saved for the first time asks no write).
    if (!eng::Prefs::HasKey(SaveKeys::CourseStars(name)) && !eng::Prefs::HasKey(SaveKeys::CourseBest(name))) return true;
    return eng::Prefs::DeleteKeys({SaveKeys::CourseStars(name), SaveKeys::CourseBest(name)});
}

}  // namespace game
