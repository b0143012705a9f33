/*
 * Turns the chunk catalogue's JSON text into checked data for the endless road. Load reads the
 * file and passes its text to Parse, which reads the optional settings, then the kinds, then the
 * fallback straights, and last checks that each exit has a way on. That order matters, because
 * fallbacks refer to kinds by name. The first problem stops the reading with a single message.
 */
#include "game/freedrive/ChunkCatalog.h"

#include "game/state/DataReader.h"
#include "game/state/ContentFolder.h"

namespace game {

using nlohmann::json;
using Direction = LevelChunkData::Direction;

// A linear search for the exact name, null when there is none. The pointer refers into kinds, so
// adding or removing kinds can invalidate it.
const ChunkKindEntry* ChunkCatalog::Find(const std::string& name) const {
    for (const ChunkKindEntry& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

bool ChunkCatalog::Parse(const std::string& text, const std::string& path, ChunkCatalog& out, std::string& error) {
    DataReader r(path, error);
    json doc;
    if (!r.Document(text, kMaxFileBytes, doc)) return false;
    // Everything is gathered in a local catalogue and moved to the caller's only at the end, so a
    // failed parse leaves out as it was.
    ChunkCatalog cat;
    cat.path = path;
    // Optional: a file without this field keeps the default of 10, and one without exitDelay keeps
    // 5 seconds.
    if (const json* n = DataReader::Optional(doc, "chunksToSpawn"))
        if (!r.Int(*n, "chunksToSpawn", cat.chunksToSpawn, 1, kMaxChunksToSpawn))
            return r.Fail("chunksToSpawn", "a count from 1 to " + std::to_string(kMaxChunksToSpawn));
    if (const json* d = DataReader::Optional(doc, "exitDelay")) {
        if (!r.Number(*d, "exitDelay", cat.exitDelay, -kMaxExitDelay, kMaxExitDelay)) return false;
        // The range above also admits negative numbers, so that a value such as -5 reaches this
        // check and gets the clearer message.
        if (cat.exitDelay < 0) return r.Fail("exitDelay", "seconds, 0 or more");
    }

    const json* kinds = r.Required(doc, "kinds", "kinds", "an array of chunk kinds");
    if (!kinds) return false;
    if (!kinds->is_array() || kinds->empty()) return r.Fail("kinds", "an array of chunk kinds");
    if (!r.List(*kinds, "kinds", 1, kMaxKinds, "chunk kinds")) return false;
    for (size_t i = 0; i < kinds->size(); ++i) {
        const json& k = (*kinds)[i];
        const std::string f = "kinds[" + std::to_string(i) + "]";
        if (!k.is_object()) return r.Fail(f, "an object");
        ChunkKindEntry e;
        const json* name = r.Required(k, "name", f + ".name", "a name");
        if (!name || !r.Name(*name, f + ".name", e.name)) return false;
        // Fallbacks look kinds up by name, so a repeated name would make the later kind
        // unreachable for them.
        if (cat.Find(e.name)) return r.Fail(f + ".name", "a name not used by another kind (\"" + e.name + "\" is)");
        // Both sides go through the same checks, and the pointer in each pair writes the result
        // straight into the entry.
        for (auto [key, side] : {std::pair{"entry", &e.entry}, std::pair{"exit", &e.exit}}) {
            const json* d = r.Required(k, key, f + "." + key, "North, East, South or West");
            if (!d) return false;
            if (!d->is_string() || !LevelChunkData::Parse(d->get<std::string>(), *side))
                return r.Fail(f + "." + key, "North, East, South or West");
        }
        // The road must leave by another side than it came in, or the next chunk would lie back
        // where the car came from.
        if (e.entry == e.exit) return r.Fail(f + ".exit", "a side other than the entry side");
        const json* size = r.Required(k, "size", f + ".size", "an array of 2 numbers");
        if (!size || !r.Vec2(*size, f + ".size", e.size, -kMaxChunkSize, kMaxChunkSize)) return false;
        // Zero is refused along with negative sizes, since a chunk must take up ground in both
        // directions.
        if (e.size.x <= 0 || e.size.y <= 0) return r.Fail(f + ".size", "two sizes above 0 (metres)");
        const json* variants = r.Required(k, "variants", f + ".variants", "an array of template names");
        if (!variants) return false;
        if (!variants->is_array()) return r.Fail(f + ".variants", "an array of template names");
        // An empty list is accepted here; only a kind named as a fallback must have a variant,
        // which is checked below.
        if (!r.List(*variants, f + ".variants", 0, kMaxVariants, "template names")) return false;
        for (size_t v = 0; v < variants->size(); ++v) {
            std::string t;
            if (!r.Name((*variants)[v], f + ".variants[" + std::to_string(v) + "]", t)) return false;
            e.variants.push_back(t);
        }
        cat.kinds.push_back(std::move(e));
    }

    const json* fb = r.Required(doc, "fallback", "fallback", "an object of straights by entry side");
    if (!fb) return false;
    if (!fb->is_object()) return r.Fail("fallback", "an object of straights by entry side");
    for (auto& [side, value] : fb->items()) {
        Direction d;
        const std::string f = "fallback." + side;
        if (!LevelChunkData::Parse(side, d)) return r.Fail(f, "a side: North, East, South or West");
        std::string name;
        if (!r.Name(value, f, name)) return false;
        const ChunkKindEntry* k = cat.Find(name);
        if (!k) return r.Fail(f, "the name of a kind (no kind \"" + name + "\")");
        // The key is the entry side, so "South" must name a kind that enters from South and exits
        // North; a kind that turns is refused.
        if (k->entry != d || k->exit != LevelChunkData::Opposite(d))
            return r.Fail(f, std::string("a straight from ") + LevelChunkData::Name(d) + " to " +
                                 LevelChunkData::Name(LevelChunkData::Opposite(d)) + " (\"" + name + "\" is not)");
        if (k->variants.empty()) return r.Fail(f, "a kind with at least one variant (\"" + name + "\" has none)");
        cat.fallback[int(d)] = name;
    }
    // Runs once all kinds and fallbacks are known. A kind that exits East leads into a chunk
    // entered from West, so fallback.West must be filled. A side that no kind leads to may stay
    // empty.
    for (const ChunkKindEntry& k : cat.kinds) {
        const Direction need = LevelChunkData::Opposite(k.exit);
        if (cat.fallback[int(need)].empty())
            return r.Fail(std::string("fallback.") + LevelChunkData::Name(need),
                          std::string("a straight entering from ") + LevelChunkData::Name(need) + " (kind \"" +
                              k.name + "\" exits " + LevelChunkData::Name(k.exit) + ")");
    }
    out = std::move(cat);
    return true;
}

bool ChunkCatalog::Load(const std::string& path, ChunkCatalog& out, std::string& error) {
    std::string text;
    // A failed read stops before Parse, so error holds the message of whichever step failed.
    return DataReader::ReadFile(path, kMaxFileBytes, text, error) && Parse(text, path, out, error);
}

std::string ChunkCatalog::DefaultPath() {
    return content::Path("freedrive/chunks.json");
}

}  // namespace game
