/*
 * Converts directions to and from their names and finds the facing side. Parse compares against
 * Name, so both share one spelling and the match is exact, including case.
 */
#include "game/freedrive/LevelChunkData.h"

namespace game {

const char* LevelChunkData::Name(Direction d) {
    switch (d) {
        case Direction::North: return "North";
        case Direction::East: return "East";
        case Direction::South: return "South";
        case Direction::West: return "West";
    }
    return "(not a direction)";
}

bool LevelChunkData::Parse(const std::string& text, Direction& out) {
    for (Direction d : {Direction::North, Direction::East, Direction::South, Direction::West})
        if (text == Name(d)) {
            out = d;
            return true;
        }
    return false;
}

LevelChunkData::Direction LevelChunkData::Opposite(Direction d) {
    // Opposite sides are two apart in the enum, and the mask wraps the sum: West gives 3 + 2 = 5,
    // and 5 & 3 is 1, East.
    return Direction((int(d) + 2) & 3);
}

}  // namespace game
