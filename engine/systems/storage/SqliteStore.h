#pragma once
// SqliteStore: the key-value store behind Prefs. Every value lives in memory (loaded once at
// open), so reads cost no I/O; every write is one SQLite transaction, durable when it returns
// (WAL journal, synchronous FULL). Statements use bound parameters only.
//
// A batch (SetAll) writes several keys in one transaction with one sync: all of them land or
// none does, in memory as on disk.
//
// Opening never fails the game:
// - a corrupt or foreign file is moved aside (renamed with a time stamp, kept beside the new
//   one) and a fresh store starts, with one log line;
// - a store that can be read but not written (read-only folder or file) is loaded, its journal
//   included; the run's changes then live in memory only (Writable() is false);
// - a store that exists but cannot be read (another user's file) is left exactly as it is: the
//   game runs on defaults and saves nothing in this run, with one log line;
// - when nothing can be opened at all the game runs on an empty store kept in memory.
// A write that fails on a store that could be written logs one line and leaves the old value in
// place, in memory and on disk.
// A write that finds the store busy (another program holds its write lock) waits a couple of
// milliseconds at most: it is then queued, its value readable at once, and written, in order
// with the writes after it, as soon as the store is free (RetryPending, each frame).
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore {
public:
    using Value = std::variant<int, std::string>;
    using Change = std::pair<std::string, Value>;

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
    // true when it was written, queued behind a busy store, or kept in memory because this
    // run's store cannot be written (Writable() false).
    bool Set(const std::string& key, Value v);
    // Every change in one transaction, one sync: true as Set; false when any part failed, and
    // then no key changed, in memory or on disk. A key named twice keeps its last value.
    bool SetAll(std::vector<Change> changes);
    // How many transactions this store has committed to its file (tests and benchmarks).
    long Commits() const { return commits_; }
    bool DeleteAll();
    // Removes these keys (the ones that exist) in one transaction: all go or none does. Reads of
    // a removed key give the default again. true / false as Set.
    bool DeleteKeys(const std::vector<std::string>& keys);
    // Writes what a busy store held back, in order, waiting at most a couple of milliseconds.
    void RetryPending();
    size_t PendingWrites() const { return pending_.size(); }

    // How long a write (and the frame's retry) may wait for a busy store before it is queued, ms.
    static constexpr int kWriteWaitMs = 1;
    // How long closing waits for a busy store to take what is still queued.
    static constexpr int kCloseWaitMs = 3000;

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
    bool OpenJournalCopy(std::string& reason);
    void CloseDb();

    // One write: values under keys (one transaction), or (eraseAll) the erasure of every key,
    // or (erase) the removal of some keys.
    struct PendingWrite {
        std::vector<Change> changes;
        bool eraseAll = false;
        std::vector<std::string> erase;
    };
    enum class WriteResult { Done, Busy, Failed };
    WriteResult WriteNow(const PendingWrite& w);
    // Rolls an open transaction back, and drops a journal tail a failed commit may have left.
    void Abandon(bool commitFailed);
    static std::string WhatIsWritten(const PendingWrite& w);
    // Queued writes first; false when some are still held back.
    bool DrainPending();
    // Queues `w` behind a busy store (its value is readable at once).
    void Queue(PendingWrite w);
    // The write in memory.
    void Apply(const PendingWrite& w);
    // Writes `w`, or queues it behind a busy store; false when it failed for good (logged).
    bool Submit(PendingWrite w);

    std::string path_;
    std::string quarantined_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    bool writable_ = true;
    std::unordered_map<std::string, Value> values_;
    std::vector<PendingWrite> pending_;
    bool busyReported_ = false;
    long commits_ = 0;
};

}  // namespace eng
