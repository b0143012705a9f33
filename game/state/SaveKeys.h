#pragma once
// The one table of the key-value store's keys. Every place that reads or writes a saved value
// builds its key here, so no key string is spelled twice in the game.
#include <string>

namespace game {

struct SaveKeys {
    // "level" + i: 1 = level i is unlocked.
    static std::string Level(int i) { return "level" + std::to_string(i); }
    // "Star_level_" + i: best star count of level i (0-3).
    static std::string StarLevel(int i) { return "Star_level_" + std::to_string(i); }
    // "mode_" + m: 1 = mode m is unlocked.
    static std::string Mode(int m) { return "mode_" + std::to_string(m); }
    // "vehicle" + n: "Purchased" when car n is owned.
    static std::string Vehicle(int n) { return "vehicle" + std::to_string(n); }
    // "car" + V + kind + K: a styling option of car V. Kind is one of the constants below.
    static std::string CarOption(int v, const std::string& kind, int k) {
        return "car" + std::to_string(v) + kind + std::to_string(k);
    }
    // "tryForFree_UnlockedLevel" + i: present = level i was opened by a rewarded video.
    static std::string TryForFreeUnlockedLevel(int i) {
        return "tryForFree_UnlockedLevel" + std::to_string(i);
    }

    // A player's course, by its name written out in hex digits (two per byte): whatever the
    // player types, the id is letters and digits only, a different name gives a different id,
    // and no name can reach another course's keys or another kind of key.
    static std::string CourseId(const std::string& name) {
        static const char* const kHex = "0123456789abcdef";
        std::string id;
        for (unsigned char c : name) {
            id += kHex[c >> 4];
            id += kHex[c & 15];
        }
        return id;
    }
    // "course_stars_" + id: the best star count on a player's course (1-3).
    static std::string CourseStars(const std::string& name) { return "course_stars_" + CourseId(name); }
    // "course_best_" + id: the best finish time on a player's course, in milliseconds.
    static std::string CourseBest(const std::string& name) { return "course_best_" + CourseId(name); }

    static inline const std::string TotalCash = "TotalCash";
    static inline const std::string CurrentVehicle = "CurrentVehicle";
    static inline const std::string Sound = "Sound";
    static inline const std::string Music = "Music";
    // 1 (the default when absent) = the level's best run drives beside the player as a ghost.
    static inline const std::string Ghost = "Ghost";
    static inline const std::string GameComplete = "GameComplete";
    static inline const std::string PrivacyPolicyAccepted = "PrivacyPolicyAccepted";
    static inline const std::string ShowAvatar = "showAvatar";
    static inline const std::string PlayerName = "player_name";
    static inline const std::string PlayerAvatarIndex = "player_avatar_index";
    // The desktop settings: full screen (1 on), sound and music levels in percent (0-100).
    static inline const std::string DesktopFullScreen = "desktop_fullscreen";
    static inline const std::string DesktopSoundLevel = "desktop_sound_level";
    static inline const std::string DesktopMusicLevel = "desktop_music_level";
    // Display: the 3D view's render scale in percent (50-100); 0 or absent = automatic.
    static inline const std::string RenderScale = "RenderScale";
    // The interface language the player chose: "en", "de", "es" or "fr"; absent = the one the
    // environment asks for (LANGUAGE, LC_MESSAGES).
    static inline const std::string Language = "Language";

    // The value that marks an owned car.
    static inline const std::string Purchased = "Purchased";

    // Kinds of the styling keys.
    static inline const std::string KindTexture = "_texture";
    static inline const std::string KindColor = "_color";
    static inline const std::string KindRim = "_rim";
    static inline const std::string KindRimColor = "_rimcolor";
    static inline const std::string KindSpoiler = "_spoiler";
    static inline const std::string KindSmokeColor = "_smokeclr";
    static inline const std::string KindGlassColor = "_glassclr";
};

}  // namespace game
