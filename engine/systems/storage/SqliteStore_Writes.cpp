// SqliteStore's writes: one transaction each, and a queue for the writes that find the store
// busy, so a frame never waits on another program's lock for more than a couple of milliseconds.
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/systems/storage/SqliteStore.h"

namespace eng {

namespace {
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
}  // namespace

void SqliteStore::ReportWriteFailure(const std::string& what, int rc) {
    std::string reason = std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(rc) + ")";
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("Prefs: could not save ", what, " to ", path_, ": ", reason, "; the old value stays");
}

SqliteStore::WriteResult SqliteStore::WriteNow(const PendingWrite& w) {
    sqlite3_stmt* st = w.eraseAll ? clear_ : upsert_;
    if (!w.eraseAll) {
        sqlite3_bind_text(st, 1, w.key.data(), static_cast<int>(w.key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&w.value)) {
            sqlite3_bind_int(st, 2, *i);
        } else {
            const auto& s = std::get<std::string>(w.value);
            sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) return WriteResult::Done;
    if (IsBusy(rc)) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return WriteResult::Busy;
    }
    ReportWriteFailure(w.eraseAll ? std::string("the erasure of every key") : "\"" + w.key + "\"", rc);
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
    else values_.insert_or_assign(w.key, w.value);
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
    if (!db_) {  // an in-memory store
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
    if (!writable_) {
        Log::Error("Prefs: could not save \"", key, "\": the store ", path_.empty() ? "" : path_ + " ",
                   "cannot be written in this run; the old value stays");
        return false;
    }
    return Submit(PendingWrite{key, std::move(v), false});
}

bool SqliteStore::DeleteAll() {
    if (!writable_) {
        Log::Error("Prefs: could not erase the store ", path_, ": it cannot be written in this run; the old values stay");
        return false;
    }
    return Submit(PendingWrite{"", 0, true});
}

}  // namespace eng
