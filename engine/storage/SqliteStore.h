#pragma once
// SqliteStore: the key-value store behind Prefs. Every value lives in memory (loaded once at
// open), so reads cost no I/O; every write is one SQLite transaction, durable when it returns
// (WAL journal, synchronous FULL). Statements use bound parameters only.
//
// Opening never fails the game:
// - a missing, unreadable or corrupt file is moved aside (renamed with a time stamp, kept beside
//   the new one) and a fresh store starts, with one log line;
// - a store that can be read but not written (read-only folder or file) is loaded and every
//   write then fails cleanly;
// - when nothing can be opened at all the game runs on an unwritable empty store.
// A failed write logs one line and leaves the old value in place, in memory and on disk.
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore {
public:
    using Value = std::variant<int, std::string>;

    // A store with no file: writes succeed and live until the store is dropped.
    static std::unique_ptr<SqliteStore> InMemory();
    // The store in the SQLite file at `path` (created, with its folder, when missing).
    static std::unique_ptr<SqliteStore> Open(const std::string& path);

    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    size_t Size() const { return values_.size(); }

    // false (with one log line) when the write did not reach the file; the old value stays.
    bool Set(const std::string& key, Value v);
    bool DeleteAll();

    const std::string& Path() const { return path_; }  // "" for an in-memory store
    bool HasFile() const { return db_ != nullptr; }
    bool Writable() const { return writable_; }
    // The file a bad store was moved to at open ("" when none was).
    const std::string& QuarantinedAs() const { return quarantined_; }

private:
    SqliteStore() = default;

    enum class OpenResult { Ok, Bad, Unavailable };
    OpenResult OpenWritable(std::string& reason);
    bool OpenReadOnly(std::string& reason);
    bool LoadAll(std::string& reason, int& code);
    bool Configure(std::string& reason, int& code);
    bool Quarantine(std::string& reason);
    void CloseDb();
    void ReportWriteFailure(const std::string& what, int rc);

    std::string path_;
    std::string quarantined_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    bool writable_ = true;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace eng
