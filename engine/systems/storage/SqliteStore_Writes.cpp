// SqliteStore's writes: one transaction each (a batch is one too), and a queue for the writes
// that find the store busy, so a frame never waits on another program's lock for more than a
// couple of milliseconds.
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/systems/storage/SqliteStore.h"

namespace eng {

namespace {

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

std::string SqliteStore::WhatIsWritten(const PendingWrite& w) {
    if (w.eraseAll) return "the erasure of every key";
    if (!w.erase.empty()) return "the removal of " + std::to_string(w.erase.size()) + " keys (\"" + w.erase[0] + "\", ...)";
    if (w.changes.size() == 1) return "\"" + w.changes[0].first + "\"";
    std::string keys;
    for (size_t i = 0; i < w.changes.size() && i < 3; ++i) keys += (i ? ", \"" : "\"") + w.changes[i].first + "\"";
    if (w.changes.size() > 3) keys += ", ...";
    return std::to_string(w.changes.size()) + " changes made together (" + keys + ")";
}

void SqliteStore::Abandon(bool mayHaveJournalTail) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // A commit whose sync failed can leave its pages in the journal after the last commit the
    // store knows of; a restart after a crash would replay them and bring back a write reported
    // as failed. Folding the journal in and emptying it drops that tail, so the disk keeps what
    // memory holds.
    if (mayHaveJournalTail) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

SqliteStore::WriteResult SqliteStore::WriteNow(const PendingWrite& w) {
    const bool together = !w.eraseAll && w.changes.size() + w.erase.size() > 1;
    int rc = together ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
    const bool begun = rc == SQLITE_OK;
    if (begun && w.eraseAll) rc = Step(clear_);
    for (size_t i = 0; begun && i < w.erase.size() && rc == SQLITE_OK; ++i) {
        sqlite3_bind_text(remove_, 1, w.erase[i].data(), static_cast<int>(w.erase[i].size()), SQLITE_STATIC);
        rc = Step(remove_);
    }
    for (size_t i = 0; begun && !w.eraseAll && i < w.changes.size() && rc == SQLITE_OK; ++i) {
        const auto& [key, value] = w.changes[i];
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (auto* n = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, *n);
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        rc = Step(upsert_);
    }
    if (rc == SQLITE_OK && together) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        ++commits_;
        return WriteResult::Done;
    }
    if (IsBusy(rc)) {
        Abandon(false);
        return WriteResult::Busy;
    }
    std::string reason = std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(rc) + ")";
    Abandon(begun);
    Log::Error("Prefs: could not save ", WhatIsWritten(w), " to ", path_, ": ", reason,
               w.changes.size() > 1 ? "; none of them changed" : "; the old value stays");
    return WriteResult::Failed;
}

bool SqliteStore::DrainPending() {
    while (!pending_.empty()) {
        if (WriteNow(pending_.front()) == WriteResult::Busy) return false;
        // A queued write that fails for good has been logged; the ones after it still go.
        pending_.erase(pending_.begin());
    }
    if (busyReported_) {
        Log::Info("Prefs: the store ", path_, " is free again; every held-back change is saved");
        busyReported_ = false;
    }
    return true;
}

void SqliteStore::RetryPending() {
    if (db_ && !pending_.empty()) DrainPending();
}

void SqliteStore::Apply(const PendingWrite& w) {
    if (w.eraseAll) values_.clear();
    for (const std::string& key : w.erase) values_.erase(key);
    for (const auto& [key, value] : w.changes) values_.insert_or_assign(key, value);
}

void SqliteStore::Queue(PendingWrite w) {
    if (!busyReported_) {
        Log::Warning("Prefs: the store ", path_, " is busy (another program holds it); changes are kept "
                     "and saved as soon as it is free");
        busyReported_ = true;
    }
    Apply(w);
    pending_.push_back(std::move(w));
}

bool SqliteStore::Submit(PendingWrite w) {
    // An in-memory store, or a store this run cannot write: the change lives in memory (the
    // player was told once, when the store opened, that progress will not be saved).
    if (!db_ || !writable_) {
        Apply(w);
        return true;
    }
    // Behind held-back writes it waits its turn (the frame's retry writes them in order), so a
    // burst of writes against a busy store costs one short wait, not one each.
    if (!pending_.empty()) {
        Queue(std::move(w));
        return true;
    }
    switch (WriteNow(w)) {
        case WriteResult::Failed: return false;
        case WriteResult::Busy: Queue(std::move(w)); return true;
        case WriteResult::Done: Apply(w); return true;
    }
    return false;
}

bool SqliteStore::Set(const std::string& key, Value v) {
    PendingWrite w;
    w.changes.emplace_back(key, std::move(v));
    return Submit(std::move(w));
}

bool SqliteStore::SetAll(std::vector<Change> changes) {
    // Each key once, with its last value; a key that already holds it is left out, so a batch
    // that changes nothing writes nothing.
    PendingWrite w;
    std::unordered_map<std::string, size_t> at;
    for (auto& change : changes) {
        auto [it, fresh] = at.try_emplace(change.first, w.changes.size());
        if (fresh) w.changes.push_back(std::move(change));
        else w.changes[it->second].second = std::move(change.second);
    }
    std::erase_if(w.changes, [&](const Change& c) {
        const Value* now = Find(c.first);
        return now && *now == c.second;
    });
    if (w.changes.empty()) return true;
    return Submit(std::move(w));
}

bool SqliteStore::DeleteAll() { return Submit(PendingWrite{{}, true, {}}); }

bool SqliteStore::DeleteKeys(const std::vector<std::string>& keys) {
    PendingWrite w;
    for (const std::string& key : keys)
        if (Find(key)) w.erase.push_back(key);
    if (w.erase.empty()) return true;
    return Submit(std::move(w));
}

}  // namespace eng
