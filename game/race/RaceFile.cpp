/*
 * Turns the text of a level file into a RaceFile, checking each field on the way. Load reads the
 * whole file and hands its text to Parse, which goes through the race block in a fixed order:
 * player, opponents, camera, start line. The first field that does not fit ends the walk through
 * Fail, so the error string holds a single message. The result is built in a local value and moved
 * to the caller's only after the last check, so a failed parse leaves the caller's data as it was.
 */
#include "game/race/RaceFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/race/MultiplayerModeController.h"

namespace game {

namespace {

using nlohmann::json;

// Returns false so that a caller can set the message and leave in one return statement.
bool Fail(std::string& error, const std::string& path, const std::string& field, const std::string& expected) {
    error = path + ": " + field + ": expected " + expected;
    return false;
}

// Writes each component as soon as it is read, so a bad second or third element leaves `out`
// partly changed; callers must drop it on false.
bool ReadVec(const json& j, eng::Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadPose(const json& j, const std::string& path, const std::string& field, RacePose& out, std::string& error) {
    if (!j.is_object()) return Fail(error, path, field, "an object with position and rotation");
    auto p = j.find("position");
    if (p == j.end() || !ReadVec(*p, out.position)) return Fail(error, path, field + ".position", "an array of 3 numbers");
    // The rotation may be left out and then keeps the value `out` came with, zero for a new
    // RacePose.
    if (auto r = j.find("rotation"); r != j.end() && !ReadVec(*r, out.rotation))
        return Fail(error, path, field + ".rotation", "an array of 3 numbers");
    return true;
}

}  // namespace

bool RaceFile::Parse(const std::string& text, const std::string& path, int level, RaceFile& out, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check reports.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Fail(error, path, "(top level)", "a JSON object");
    auto race = doc.find("race");
    if (race == doc.end() || !race->is_object())
        return Fail(error, path, "race", "an object with the race data (player, opponents, camera)");
    RaceFile rf;
    auto player = race->find("player");
    if (player == race->end()) return Fail(error, path, "race.player", "the player's start pose");
    if (!ReadPose(*player, path, "race.player", rf.player, error)) return false;

    // AICarsFor counts races from 0, so the level kFirstRaceLevel itself asks for race 0.
    const int needed = MultiplayerModeController::AICarsFor(level - MultiplayerModeController::kFirstRaceLevel);
    auto opp = race->find("opponents");
    if (opp == race->end() || !opp->is_array() || int(opp->size()) < needed)
        return Fail(error, path, "race.opponents",
                    "an array of at least " + std::to_string(needed) + " start poses (one per computer car of this race)");
    // Poses beyond the needed number are read and kept too, so a bad one among them also fails the
    // file.
    for (size_t i = 0; i < opp->size(); ++i) {
        RacePose pose;
        if (!ReadPose((*opp)[i], path, "race.opponents[" + std::to_string(i) + "]", pose, error)) return false;
        rf.opponents.push_back(pose);
    }
    auto cam = race->find("camera");
    if (cam == race->end() || !ReadVec(*cam, rf.introCamera))
        return Fail(error, path, "race.camera", "an array of 3 numbers (where the intro camera starts)");
    // The default when the file has no startLine; it needs the player's pose, which has been read
    // by now.
    rf.startLine = rf.player.position;
    if (auto sl = race->find("startLine"); sl != race->end() && !ReadVec(*sl, rf.startLine))
        return Fail(error, path, "race.startLine", "an array of 3 numbers");
    out = std::move(rf);
    return true;
}

bool RaceFile::Load(const std::string& path, int level, RaceFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    // An empty file gives empty text, which Parse rejects as not being a JSON object.
    ss << in.rdbuf();
    return Parse(ss.str(), path, level, out, error);
}

}  // namespace game
