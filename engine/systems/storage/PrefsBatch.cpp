/*
 * Gathers changes in call order and hands them to Prefs in one go. Reads look at the staged
 * changes first and then at the stored values, which lets AddInt build on earlier steps.
 */
#include "engine/systems/storage/PrefsBatch.h"

#include "engine/base/Math.h"
#include "engine/systems/storage/Prefs.h"

namespace eng {

PrefsBatch& PrefsBatch::SetInt(const std::string& key, int v) {
    changes_.emplace_back(key, v);
    return *this;
}

PrefsBatch& PrefsBatch::SetString(const std::string& key, const std::string& v) {
    changes_.emplace_back(key, v);
    return *this;
}

PrefsBatch& PrefsBatch::AddInt(const std::string& key, int delta) {
    // With 10 stored, adding 5 twice stages 15 and then 20; the later entry wins.
    return SetInt(key, math::SaturatingAdd(GetInt(key), delta));
}

// Searches backwards so the newest change to a key is found first. The pointer is good only until
// the next change is staged.
const SqliteStore::Value* PrefsBatch::Staged(const std::string& key) const {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

int PrefsBatch::GetInt(const std::string& key, int def) const {
    const SqliteStore::Value* v = Staged(key);
    // A staged value of the other type still hides the stored one, and the read gives `def`.
    if (!v) return Prefs::GetInt(key, def);
    const int* i = std::get_if<int>(v);
    return i ? *i : def;
}

std::string PrefsBatch::GetString(const std::string& key, const std::string& def) const {
    const SqliteStore::Value* v = Staged(key);
    if (!v) return Prefs::GetString(key, def);
    const std::string* s = std::get_if<std::string>(v);
    return s ? *s : def;
}

bool PrefsBatch::Commit() { return Prefs::Commit(std::move(changes_)); }

}  // namespace eng
