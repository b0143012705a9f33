/*
 * Serves key reads and writes from one process-wide SqliteStore, which starts as an in-memory one
 * on first use. Writes and erases record their result in a shared flag, read back by
 * LastWriteSucceeded. Open, OpenInMemory and Close replace the store object, so a reference taken
 * from Store() must not be kept across them.
 */
#include "engine/systems/storage/Prefs.h"

#include <memory>

#include "engine/base/Math.h"
#include "engine/systems/storage/DataPaths.h"
#include "engine/systems/storage/SqliteStore.h"

namespace eng {

namespace {

std::unique_ptr<SqliteStore>& Current() {
    static std::unique_ptr<SqliteStore> store = SqliteStore::InMemory();
    return store;
}

// Starts true; swapping the store or retrying queued writes leaves the last result standing.
bool& LastOk() {
    static bool ok = true;
    return ok;
}

}  // namespace

SqliteStore& Prefs::Store() { return *Current(); }

int Prefs::GetInt(const std::string& key, int def) {
    const auto* v = Current()->Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    const auto* v = Current()->Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

void Prefs::SetInt(const std::string& key, int v) { LastOk() = Current()->Set(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { LastOk() = Current()->Set(key, v); }
// A missing key or one holding text counts as 0, so adding 5 to it stores the int 5.
void Prefs::AddInt(const std::string& key, int delta) { SetInt(key, math::SaturatingAdd(GetInt(key), delta)); }
bool Prefs::HasKey(const std::string& key) { return Current()->Find(key) != nullptr; }
void Prefs::DeleteAll() { LastOk() = Current()->DeleteAll(); }
bool Prefs::DeleteKeys(const std::vector<std::string>& keys) { return LastOk() = Current()->DeleteKeys(keys); }
bool Prefs::Commit(std::vector<SqliteStore::Change> changes) { return LastOk() = Current()->SetAll(std::move(changes)); }

void Prefs::OpenInMemory() { Current() = SqliteStore::InMemory(); }

void Prefs::Open(const std::string& dataDir) {
    // The holder is null from here until the new store is assigned, so no other Prefs call may run
    // in between.
    Current().reset();  // the old file is closed before the new one opens (it may be the same)
    std::string path = DataPaths::ResolveUnder(dataDir, kFileName);
    Current() = SqliteStore::Open(path);
}

// Replacing the store destroys the old one, whose destructor makes a last, longer attempt at
// queued writes.
void Prefs::Close() { Current() = SqliteStore::InMemory(); }

std::string Prefs::StorePath() { return Current()->HasFile() ? Current()->Path() : std::string(); }
bool Prefs::Writable() { return Current()->Writable(); }
bool Prefs::LastWriteSucceeded() { return LastOk(); }
size_t Prefs::PendingWrites() { return Current()->PendingWrites(); }
void Prefs::RetryPendingWrites() { Current()->RetryPending(); }

}  // namespace eng
