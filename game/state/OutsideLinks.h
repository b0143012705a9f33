#pragma once
// The outside addresses of this build, in one place: the game's store page (rating; its web
// form is what sharing hands out), the publisher's store search (more games), the privacy
// policy and the game's own site (a "CP" button carries it). Every one is an https address, opened only through the platform's http/https opener.

namespace game {

namespace links {

inline constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.quillhaven.stunts";
inline constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=com.quillhaven.stunts";
inline constexpr const char* kMoreGames = "https://play.google.com/store/apps/developer?id=Quillhaven+Games";
inline constexpr const char* kPrivacyPolicy = "https://quillhaven.github.io/privacy.html";
inline constexpr const char* kWebsite = "https://quillhaven.github.io/";
inline constexpr const char* kShareTitle = "Quillhaven";

}  // namespace links

}  // namespace game
