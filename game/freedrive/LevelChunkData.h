#pragma once
// One kind of road chunk of the endless road: from which side the road enters it, to which side
// it leaves, how large it is, and its interchangeable variants (object templates). A kind is a
// shared data asset: the generator's catalogue and the chunks it places point at the same one.
//
// Chunk geometry follows from the placement rule (the next chunk's pivot is the previous one
// moved by the previous chunk's size toward its exit): a chunk's pivot is the centre of its
// first square cell, the road enters at the middle of that cell's entry edge and leaves at the
// middle of the far edge on its exit side (docs/freedrive-format.md has the drawing).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class LevelChunkData {
public:
    // North is the world's +z axis, East +x.
    enum class Direction : int { North = 0, East = 1, South = 2, West = 3 };

    eng::Vec2 chunkSize{10, 10};  // x: extent along world x; y: extent along world z
    std::vector<eng::Ref<eng::GameObject>> levelChunks;  // variants, one picked at random each time
    Direction entryDirection = Direction::North;
    Direction exitDirection = Direction::North;

    // The kind's name in the catalogue, for messages.
    std::string name;

    static const char* Name(Direction d);
    // Reads "North", "East", "South" or "West"; false for anything else.
    static bool Parse(const std::string& text, Direction& out);
    // The side a road leaving through `d` enters the next chunk from.
    static Direction Opposite(Direction d);
};

using LevelChunkDataPtr = std::shared_ptr<LevelChunkData>;

}  // namespace game
