#include "engine/systems/storage/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/systems/storage/AtomicFile.h"
#include "engine/systems/storage/DataPaths.h"

namespace eng {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Damaged or foreign content: the file is moved aside. Anything else (locked, no permission to
// write, I/O trouble) leaves the file where it is.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(rc) + ")";
}

// Runs `sql` and returns the first column of its first row ("" when it has no row).
bool QueryText(sqlite3* db, const char* sql, std::string& out, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(st);
    out.clear();
    if (rc == SQLITE_ROW) {
        if (auto* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_OK;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

off_t FileSize(const std::string& path, bool& exists, bool& regular) {
    struct stat st {};
    exists = ::stat(path.c_str(), &st) == 0;
    regular = exists && S_ISREG(st.st_mode);
    return exists ? st.st_size : 0;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// "file:" URI for a path, with every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::string& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Makes an empty store at `path` in one step: it is built beside it and renamed into place, so a
// crash never leaves a half-made (empty) store file behind.
bool CreateEmptyStore(const std::string& path, std::string& reason) {
    std::string tmp = path + ".new";
    // A journal without its store would be replayed into the new one: it is set aside too.
    if (::access((path + "-wal").c_str(), F_OK) == 0)
        std::rename((path + "-wal").c_str(), (path + ".orphan-" + TimeStamp() + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    std::remove(tmp.c_str());
    std::remove((tmp + "-wal").c_str());
    std::remove((tmp + "-shm").c_str());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) reason = Describe(db, rc);
    // Closing the only connection folds the journal into the file and removes it.
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_IOERR;
        reason = "cannot close the new store";
    }
    if (rc == SQLITE_OK) {
        int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        if (std::rename(tmp.c_str(), path.c_str()) != 0) {
            rc = SQLITE_CANTOPEN;
            reason = std::string("cannot move the new store into place: ") + std::strerror(errno);
        }
    }
    if (rc != SQLITE_OK) {
        std::remove(tmp.c_str());
        std::remove((tmp + "-wal").c_str());
        std::remove((tmp + "-shm").c_str());
        return false;
    }
    AtomicFile::SyncDirectoryOf(path);
    return true;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::InMemory() { return std::unique_ptr<SqliteStore>(new SqliteStore()); }

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    std::unique_ptr<SqliteStore> s(new SqliteStore());
    s->path_ = path;

    std::string folderError;
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !DataPaths::EnsureFolder(folder, folderError)) {
        Log::Error("Prefs: cannot use the store at ", path, ": ", folderError,
                   "; progress will not be saved in this run");
        s->writable_ = false;
        return s;
    }

    bool exists = false, regular = false, walExists = false, walRegular = false;
    off_t size = FileSize(path, exists, regular);
    off_t walSize = FileSize(path + "-wal", walExists, walRegular);

    std::string reason;
    bool bad = false;
    if (exists && !regular) {
        bad = true;
        reason = "it is not a regular file";
    } else if (exists && size == 0 && walSize == 0) {
        bad = true;
        reason = "the file is empty";
    } else if (exists && ::access(path.c_str(), R_OK) != 0) {
        // Most likely another user's file (a run under sudo): sound, only not ours to read. It is
        // never moved aside or overwritten; the game runs on defaults and saves nothing.
        s->writable_ = false;
        Log::Error("Prefs: the store ", path, " cannot be read (", std::strerror(errno),
                   "); it is left as it is, the game runs on default settings and saves nothing in this run");
        return s;
    } else {
        OpenResult r = s->OpenWritable(reason);
        if (r == OpenResult::Ok) return s;
        if (r == OpenResult::Bad) {
            bad = true;
        } else {
            std::string roReason;
            s->writable_ = false;
            if (exists && s->OpenReadOnly(roReason)) {
                Log::Error("Prefs: the store ", path, " can be read but not written (", reason,
                           "); changes in this run will not be saved");
            } else {
                Log::Error("Prefs: cannot open the store ", path, " (", reason,
                           "); progress will not be saved in this run");
            }
            return s;
        }
    }

    if (bad) {
        std::string moveError;
        if (!s->Quarantine(moveError)) {
            s->writable_ = false;
            Log::Error("Prefs: the store ", path, " is unusable (", reason, ") and cannot be moved aside (",
                       moveError, "); progress will not be saved in this run");
            return s;
        }
        std::string freshReason;
        if (s->OpenWritable(freshReason) != OpenResult::Ok) {
            s->writable_ = false;
            Log::Error("Prefs: the store ", path, " was unusable (", reason, "), kept as ", s->quarantined_,
                       ", and a fresh one cannot be made (", freshReason,
                       "); progress will not be saved in this run");
            return s;
        }
        Log::Error("Prefs: the store ", path, " was unusable (", reason,
                   "); started a fresh store, the old file is kept as ", s->quarantined_);
    }
    return s;
}

SqliteStore::OpenResult SqliteStore::OpenWritable(std::string& reason) {
    if (::access(path_.c_str(), F_OK) != 0 && !CreateEmptyStore(path_, reason)) return OpenResult::Unavailable;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        if (Configure(reason, rc) && LoadAll(reason, rc)) {
            rc = sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &upsert_, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
            // SQLite opens a file it may not write read-only without a word: that is no writable store.
            if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
                rc = SQLITE_READONLY;
                reason = "the file cannot be written";
            } else if (rc == SQLITE_OK) {
                // From here on a write never waits long for another program's lock (it is queued).
                sqlite3_busy_timeout(db_, kWriteWaitMs);
                writable_ = true;
                return OpenResult::Ok;
            } else {
                reason = Describe(db_, rc);
            }
            CloseDb();
            values_.clear();
            return OpenResult::Unavailable;
            reason = Describe(db_, rc);
        }
    } else {
        reason = Describe(db_, rc);
    }
    CloseDb();
    values_.clear();
    return IsDamage(rc) ? OpenResult::Bad : OpenResult::Unavailable;
}

bool SqliteStore::Configure(std::string& reason, int& rc) {
    sqlite3_busy_timeout(db_, 2000);
    std::string mode, sync, check;
    // The integrity check comes first: it is the one that reads every page of a damaged file.
    if (!QueryText(db_, "PRAGMA quick_check", check, rc)) {
        reason = Describe(db_, rc);
        return false;
    }
    if (check != "ok") {
        rc = SQLITE_CORRUPT;
        for (char& ch : check)
            if (ch == '\n') ch = ' ';
        reason = "integrity check failed: " + check;
        return false;
    }
    // Another program's database is left exactly as it was: it is checked before anything is
    // written to it.
    std::string tables, ours;
    if (!QueryText(db_, "SELECT count(*) FROM sqlite_master", tables, rc) ||
        !QueryText(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", ours, rc)) {
        reason = Describe(db_, rc);
        return false;
    }
    if (ours == "0" && tables != "0") {
        rc = SQLITE_NOTADB;
        reason = "it holds another program's tables";
        return false;
    }
    if (ours == "1") {
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) {
            reason = Describe(db_, rc);
            return false;
        }
    }
    if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode, rc) || !Exec(db_, "PRAGMA synchronous=FULL", rc) ||
        !QueryText(db_, "PRAGMA synchronous", sync, rc) || !Exec(db_, kSchema, rc)) {
        reason = Describe(db_, rc);
        return false;
    }
    // Both settings are read back: a store that silently runs without them could lose writes.
    if (mode != "wal")
        Log::Warning("Prefs: the store ", path_, " runs in journal mode \"", mode, "\" instead of WAL");
    if (sync != "2") {
        rc = SQLITE_CANTOPEN;
        reason = "synchronous FULL did not take effect (reads back " + sync + ")";
        return false;
    }
    return true;
}

bool SqliteStore::LoadAll(std::string& reason, int& rc) {
    values_.clear();
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(db_, rc);
        return false;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                values_[key] = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
                break;
            }
            case SQLITE_TEXT: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                values_[key] = std::string(t, sqlite3_column_bytes(st, 1));
                break;
            }
            default:
                break;  // not a value this store writes: reads as missing
        }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    else reason = Describe(db_, rc);
    sqlite3_finalize(st);
    return rc == SQLITE_OK;
}

bool SqliteStore::OpenReadOnly(std::string& reason) {
    // mode=ro still follows the WAL. When the WAL's index cannot be made (a folder without write
    // permission and no -shm file), a private copy of the store and its WAL is read instead, so
    // the last writes are not lost to a stale main file; immutable=1 reads the main file alone
    // when there is no WAL.
    bool walExists = false, walRegular = false;
    const bool haveWal = FileSize(path_ + "-wal", walExists, walRegular) > 0 && walRegular;
    for (const char* query : {"mode=ro", haveWal ? "" : "immutable=1"}) {
        if (!*query) {
            if (OpenJournalCopy(reason)) return true;
            continue;
        }
        std::string uri = FileUri(path_, query);
        int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc == SQLITE_OK && LoadAll(reason, rc)) return true;
        if (rc != SQLITE_OK && reason.empty()) reason = Describe(db_, rc);
        CloseDb();
        values_.clear();
    }
    return false;
}

bool SqliteStore::OpenJournalCopy(std::string& reason) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "quillhaven-prefs-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        reason = std::string("cannot make a folder for a copy of the store: ") + std::strerror(errno);
        return false;
    }
    const std::string copy = tmpl + "/" + std::filesystem::path(path_).filename().string();
    bool ok = std::filesystem::copy_file(path_, copy, ec) && std::filesystem::copy_file(path_ + "-wal", copy + "-wal", ec);
    if (ok) {
        int rc = sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        ok = rc == SQLITE_OK && LoadAll(reason, rc);
        if (!ok && reason.empty()) reason = Describe(db_, rc);
        CloseDb();
        if (!ok) values_.clear();
    } else {
        reason = "cannot copy the store and its journal: " + ec.message();
    }
    std::filesystem::remove_all(tmpl, ec);
    return ok;
}

bool SqliteStore::Quarantine(std::string& error) {
    std::string base = path_ + ".bad-" + TimeStamp();
    std::string target = base;
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) target = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // The journal belongs with the file it journals; the shared-memory index is rebuilt anyway.
    std::rename((path_ + "-wal").c_str(), (target + "-wal").c_str());
    std::remove((path_ + "-shm").c_str());
    quarantined_ = target;
    return true;
}

void SqliteStore::CloseDb() {
    if (upsert_) sqlite3_finalize(upsert_);
    if (clear_) sqlite3_finalize(clear_);
    if (remove_) sqlite3_finalize(remove_);
    upsert_ = clear_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteStore::~SqliteStore() {
    // What a busy store still holds back gets a longer wait now, then is reported lost.
    if (db_ && !pending_.empty()) {
        sqlite3_busy_timeout(db_, kCloseWaitMs);
        if (!DrainPending())
            Log::Error("Prefs: the store ", path_, " stayed busy; ", pending_.size(),
                       " change(s) of this run could not be saved");
    }
    CloseDb();
}

}  // namespace eng
