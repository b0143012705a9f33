#pragma once
// Puts the store's file access (SQLite's files) under a test's control: every write and every
// sync of the store and its journal is counted, and one chosen write or sync can fail with an
// I/O error (a full disk, a failing card) or end the process with SIGKILL (the phone ends the
// game, the player pulls the plug). Installed as SQLite's default file layer, so it takes effect
// for stores opened after Install().
#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

namespace testutil {

class FaultyStoreFiles {
public:
    enum class Fault {
        None,
        FailWrite,   // the chosen write returns an I/O error, nothing written
        FailSync,    // the chosen sync returns an I/O error (what was written stays written)
        KillAtWrite, // SIGKILL before the chosen write
        KillAfterSync, // SIGKILL as soon as the chosen sync has reached the disk
    };

    static void Install() {
        static bool done = false;
        if (done) return;
        done = true;
        sqlite3_initialize();
        Real() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs;
        vfs = *Real();
        vfs.zName = "qh-faulty";
        vfs.szOsFile = int(sizeof(File)) + Real()->szOsFile;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }

    // From now on: the `at`-th write (counting from 1) or sync meets `fault`; counts restart.
    static void Arm(Fault fault, int at) {
        S().fault = fault;
        S().at = at;
        S().writes = S().syncs = 0;
        S().fired = false;
    }
    static void Disarm() { Arm(Fault::None, 0); }
    static int Writes() { return S().writes; }
    static int Syncs() { return S().syncs; }
    // Whether the armed fault has happened.
    static bool Fired() { return S().fired; }

private:
    struct State {
        Fault fault = Fault::None;
        int at = 0, writes = 0, syncs = 0;
        bool fired = false;
    };
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static State& S() {
        static State s;
        return s;
    }
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->base.pMethods = nullptr;
        const int rc = Real()->xOpen(Real(), name, file->real, flags, outFlags);
        if (rc == SQLITE_OK && file->real->pMethods) file->base.pMethods = Methods(file->real->pMethods);
        return rc;
    }

    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* real) {
        // One wrapped table per table of the real layer (it may use more than one kind of file).
        static sqlite3_io_methods tables[8];
        static const sqlite3_io_methods* from[8] = {};
        int slot = 0;
        while (slot < 7 && from[slot] && from[slot] != real) ++slot;
        if (from[slot] == real) return &tables[slot];
        from[slot] = real;
        sqlite3_io_methods& m = tables[slot];
        m = *real;
        m.xClose = [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            State& s = S();
            ++s.writes;
            if (s.writes == s.at && s.fault == Fault::FailWrite) {
                s.fired = true;
                return SQLITE_IOERR_WRITE;
            }
            if (s.writes == s.at && s.fault == Fault::KillAtWrite) raise(SIGKILL);
            return R(f)->pMethods->xWrite(R(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); };
        m.xSync = [](sqlite3_file* f, int flags) {
            State& s = S();
            ++s.syncs;
            if (s.syncs == s.at && s.fault == Fault::FailSync) {
                s.fired = true;
                return SQLITE_IOERR_FSYNC;
            }
            const int rc = R(f)->pMethods->xSync(R(f), flags);
            if (s.syncs == s.at && s.fault == Fault::KillAfterSync) raise(SIGKILL);
            return rc;
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); };
        m.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* o) { return R(f)->pMethods->xCheckReservedLock(R(f), o); };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); };
        m.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); };
        if (real->iVersion >= 2) {
            m.xShmMap = [](sqlite3_file* f, int p, int sz, int e, void volatile** o) {
                return R(f)->pMethods->xShmMap(R(f), p, sz, e, o);
            };
            m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return R(f)->pMethods->xShmLock(R(f), o, n, fl); };
            m.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int d) { return R(f)->pMethods->xShmUnmap(R(f), d); };
        }
        if (real->iVersion >= 3) {
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); };
        }
        return &m;
    }
};

}  // namespace testutil
