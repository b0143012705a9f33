#pragma once
// PrefsBatch: the changes of one event (a purchase, a win, the garage's first defaults) saved
// together. They are gathered here and land in one transaction with one sync when committed:
// all of them or none, in memory as on disk, so a crash or a full disk never leaves half an
// event behind (coins gone and no car, a level open and no reward).
//
//   eng::PrefsBatch buy;
//   buy.SetInt("TotalCash", balance - price).SetString("vehicle3", "Purchased");
//   if (!buy.Commit()) ShowMessage("The purchase could not be saved");
#include <string>
#include <utility>
#include <vector>

#include "engine/systems/storage/SqliteStore.h"

namespace eng {

class PrefsBatch {
public:
    PrefsBatch& SetInt(const std::string& key, int v);
    PrefsBatch& SetString(const std::string& key, const std::string& v);
    // Adds to the value the key will hold (the stored one, or the one set earlier in this batch),
    // stopping at the int range's ends.
    PrefsBatch& AddInt(const std::string& key, int delta);
    // What the key will read once the batch lands.
    int GetInt(const std::string& key, int def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    size_t Size() const { return changes_.size(); }
    bool Empty() const { return changes_.empty(); }

    // Saves every change at once. true when they all took effect (saved, waiting behind a busy
    // store, or kept for this run when the store cannot be written: Prefs::Writable()); false
    // when the save failed, and then nothing changed. The batch is empty afterwards either way.
    bool Commit();

private:
    const SqliteStore::Value* Staged(const std::string& key) const;

    std::vector<SqliteStore::Change> changes_;
};

}  // namespace eng
