#pragma once
// The results kept for a player's own course: the best star count and the best finish time, in
// the key-value store under keys built from the course's name (SaveKeys::CourseId), so nothing a
// player names a course can touch a career key or another course's. A finish keeps the better of
// each, both saved together; forgetting a course removes exactly its two keys.
#include <optional>
#include <string>

namespace game {

class CourseRecords {
public:
    // 0 when the course was never finished.
    static int Stars(const std::string& name);
    // The best finish time in milliseconds, or nothing.
    static std::optional<int> BestMs(const std::string& name);
    // "00:48.27" (minutes, seconds, hundredths), or "--:--.--" with no finish yet.
    static std::string BestText(const std::string& name);
    static std::string TimeText(int ms);

    // A finish in `seconds` with `stars`: keeps whichever of the two beats the kept one. true
    // when the store took it (or had nothing better to keep); false with a toast when the save
    // failed, and then nothing changed.
    static bool Record(const std::string& name, float seconds, int stars);
    // Removes the course's results, both keys in one transaction; true when they are gone (or
    // there were none).
    static bool Forget(const std::string& name);
};

}  // namespace game
