/*
 * Turns the "race" block of a level file's JSON text into a RaceFile. Load reads the file and
 * passes its text to Parse, which checks the fields one by one through a DataReader and stops at
 * the first bad one. Parse fills a local RaceFile and moves it out only at the end, so a failure
 * leaves the caller's object as it was.
 */
#include "game/race/RaceFile.h"

#include <nlohmann/json.hpp>

#include "game/race/MultiplayerModeController.h"
#include "game/state/DataReader.h"
#include "game/stunt/LevelFile.h"

namespace game {

namespace {

using nlohmann::json;

// The position is required. The rotation may be left out, and then keeps the zero angles a
// RacePose starts with.
bool ReadPose(DataReader& r, const json& j, const std::string& field, RacePose& out) {
    if (!j.is_object()) return r.Fail(field, "an object with position and rotation");
    const json* p = r.Required(j, "position", field + ".position", "an array of 3 numbers");
    if (!p || !r.Position(*p, field + ".position", out.position)) return false;
    if (const json* rot = DataReader::Optional(j, "rotation"))
        if (!r.Rotation(*rot, field + ".rotation", out.rotation)) return false;
    return true;
}

}  // namespace

bool RaceFile::Parse(const std::string& text, const std::string& path, int level, RaceFile& out, std::string& error) {
    // The race block is part of a level file: the level file's size and depth caps hold for it.
    DataReader r(path, error);
    json doc;
    if (!r.Document(text, LevelFile::kMaxFileBytes, doc, LevelFile::kMaxDepth)) return false;
    auto race = doc.find("race");
    if (race == doc.end() || !race->is_object())
        return r.Fail("race", "an object with the race data (player, opponents, camera)");
    RaceFile rf;
    const json* player = r.Required(*race, "player", "race.player", "the player's start pose");
    if (!player || !ReadPose(r, *player, "race.player", rf.player)) return false;

    // Races are counted from kFirstRaceLevel, so that level is race 0 here.
    const int needed = MultiplayerModeController::AICarsFor(level - MultiplayerModeController::kFirstRaceLevel);
    auto opp = race->find("opponents");
    // The order of the tests matters: the iterator may be used only once the field is known to
    // exist. Testing the count here gives a short list the message that says how many poses this
    // race needs.
    if (opp == race->end() || !opp->is_array() || int(opp->size()) < needed)
        return r.Fail("race.opponents",
                      "an array of at least " + std::to_string(needed) + " start poses (one per computer car of this race)");
    if (!r.List(*opp, "race.opponents", size_t(needed), kMaxOpponents, "start poses")) return false;
    // Poses beyond the needed number are read too, so with 5 needed and 7 given, a bad seventh
    // still fails the block.
    for (size_t i = 0; i < opp->size(); ++i) {
        RacePose pose;
        if (!ReadPose(r, (*opp)[i], "race.opponents[" + std::to_string(i) + "]", pose)) return false;
        rf.opponents.push_back(pose);
    }
    auto cam = race->find("camera");
    if (cam == race->end()) return r.Fail("race.camera", "an array of 3 numbers (where the intro camera starts)");
    if (!r.Position(*cam, "race.camera", rf.introCamera)) return false;
    // The start line defaults to the player's position, so this has to follow the reading of the
    // player's pose.
    rf.startLine = rf.player.position;
    if (const json* sl = DataReader::Optional(*race, "startLine"))
        if (!r.Position(*sl, "race.startLine", rf.startLine)) return false;
    out = std::move(rf);
    return true;
}

bool RaceFile::Load(const std::string& path, int level, RaceFile& out, std::string& error) {
    std::string text;
    return DataReader::ReadFile(path, LevelFile::kMaxFileBytes, text, error) && Parse(text, path, level, out, error);
}

}  // namespace game
