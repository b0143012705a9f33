#pragma once
// Prefs: the game's saved progress and settings — a persistent map from string keys to ints and
// strings. Missing keys read as the default (0, ""); reading a key of the other type reads the
// default too. Reads come from memory; each write is durable when it returns (see SqliteStore).
// The changes of one event are saved together through a PrefsBatch. Before Open or OpenInMemory
// the game runs on an empty in-memory store.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class SqliteStore;

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    static int GetInt(const std::string& key, int def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int v);
    static void SetString(const std::string& key, const std::string& v);
    // Adds to a stored int (a balance, a counter), stopping at the int range's ends.
    static void AddInt(const std::string& key, int delta);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
    // Removes these keys in one transaction (all or none); true when they are gone.
    static bool DeleteKeys(const std::vector<std::string>& keys);
    // Saves every change in one transaction (what PrefsBatch::Commit does): true when all took
    // effect, false when none did.
    static bool Commit(std::vector<std::pair<std::string, std::variant<int, std::string>>> changes);

    // Tests: a fresh empty store with no file.
    static void OpenInMemory();
    // The SQLite store kFileName in `dataDir` (created when missing).
    static void Open(const std::string& dataDir);
    // Closes the file (its journal folded in) and leaves an empty in-memory store.
    static void Close();

    // "" for an in-memory store.
    static std::string StorePath();
    // false when writes cannot reach the file in this run: they then live in memory until the
    // game ends (the store said so once, when it opened).
    static bool Writable();
    // Whether the last write, batch or erase took effect (see PrefsBatch::Commit).
    static bool LastWriteSucceeded();
    // Writes held back by a busy store (another program holding its lock), retried in order by
    // RetryPendingWrites, which the engine calls once a frame; reads see them at once.
    static size_t PendingWrites();
    static void RetryPendingWrites();

    // The store itself, for tools and tests.
    static SqliteStore& Store();
};

}  // namespace eng
