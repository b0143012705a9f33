// Fuzzes the key-value store's loading: rows of any SQLite type and size (integers past the int
// range, reals, blobs, nulls, texts with zero bytes, odd keys) are written into a store file,
// which is then opened and read back as the game would. Each value must come back as an int, a
// string or missing, and the store must keep working.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/SqliteStore.h"

namespace {
std::string g_dir;

// Reads little pieces off the input.
struct Bytes {
    const uint8_t* p;
    size_t n;
    uint8_t U8() { if (!n) return 0; --n; return *p++; }
    int64_t I64() { int64_t v = 0; for (int i = 0; i < 8; ++i) v = (v << 8) | U8(); return v; }
    std::string Str() { size_t len = U8(); std::string s; while (len-- && n) s += char(U8()); return s; }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Damaged stores are the point: their log lines would drown the fuzzer's own.
    eng::Log::SetConsoleLevel(static_cast<eng::LogLevel>(4));
    // In memory-backed /dev/shm when there is one: every store open and write syncs to disk.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "qh-fuzz-store-XXXXXX").string();
    g_dir = mkdtemp(tmpl.data());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(g_dir, ec)) std::filesystem::remove_all(e.path(), ec);
    const std::string path = g_dir + "/" + eng::Prefs::kFileName;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) { sqlite3_close(db); return 0; }
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &st, nullptr);
    Bytes in{data, size};
    for (int row = 0; row < 64 && in.n; ++row) {
        const std::string key = in.Str();
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        switch (in.U8() % 5) {
            case 0: sqlite3_bind_int64(st, 2, in.I64()); break;
            case 1: { std::string s = in.Str(); sqlite3_bind_text(st, 2, s.data(), int(s.size()), SQLITE_TRANSIENT); break; }
            case 2: { std::string s = in.Str(); sqlite3_bind_blob(st, 2, s.data(), int(s.size()), SQLITE_TRANSIENT); break; }
            case 3: { int64_t bits = in.I64(); double d; static_assert(sizeof d == sizeof bits); std::memcpy(&d, &bits, sizeof d); sqlite3_bind_double(st, 2, d); break; }
            default: sqlite3_bind_null(st, 2); break;
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);

    auto store = eng::SqliteStore::Open(path);
    if (store->Find("")) (void)store->Find("");
    store->Set("TotalCash", 1);
    const eng::SqliteStore::Value* v = store->Find("TotalCash");
    if (store->Writable() && (!v || std::get<int>(*v) != 1)) __builtin_trap();  // a written value reads back
    return 0;
}
