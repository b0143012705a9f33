#pragma once
// SafeFile: reading and writing files that someone else may have tampered with.
//
// Reads take regular files only, up to a size cap: a folder, a pipe (which would block forever)
// or a device such as /dev/zero (which never ends) is refused before anything is read, and a
// file that grows past the cap while it is read stops at the cap.
//
// Writes into the game's data folder never follow a symbolic link: a link planted in place of a
// file (or of its temporary file) is replaced, never written through, so nothing outside the
// folder can be reached by way of it. Temporary files are created exclusively.
#include <cstddef>
#include <string>

namespace eng {

class SafeFile {
public:
    enum class Links { Follow, Refuse };

    // The whole file in `text`. false with one message "PATH: ..." in `error`:
    // "cannot be read (not a regular file)", "cannot be read (REASON)", or
    // "(file): expected at most N bytes". Content shipped with the game may be a link to a file
    // elsewhere (Links::Follow); files of the data folder may not (Links::Refuse).
    static bool Read(const std::string& path, size_t maxBytes, std::string& text, std::string& error,
                     Links links = Links::Follow);

    // Replaces `path` with `bytes` through a temporary file beside it (made exclusively, flushed,
    // then renamed over the target): after a crash the target holds the old or the new content.
    // A link at `path` is replaced by the file, its target is left alone. false with a reason.
    static bool Replace(const std::string& path, const void* bytes, size_t size, std::string& error);

    // A descriptor for appending to `path` (created when missing), or -1 with a reason when the
    // path is a link or not a regular file. Close-on-exec.
    static int OpenAppend(const std::string& path, std::string& error);
    // A descriptor for reading and writing `path` (created when missing), the same checks.
    static int OpenReadWrite(const std::string& path, std::string& error);

    // Creates `relative` (a/b/c) below the existing folder `root`, one component at a time; every
    // component must be a real folder, not a link to one. false with a reason.
    static bool MakeFolders(const std::string& root, const std::string& relative, std::string& error);

    // Flushes the folder holding `path`, so a rename into it reaches the disk as well.
    static void SyncFolderOf(const std::string& path);
};

}  // namespace eng
