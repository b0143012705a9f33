#include "game/scenes/editor/CourseStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/SafeFile.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/ghost/GhostStore.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/CourseRecords.h"
#include "game/state/DataReader.h"

namespace game {

namespace {
// The reader of the shipped levels, and the checks the level scene makes before building one.
bool CheckText(const std::string& text, const std::string& path, LevelFile& out, std::string& error) {
    return LevelFile::Parse(text, path, out, error) && ValidateLevel(out, error);
}
}  // namespace

std::string CourseStore::Folder() { return eng::DataPaths::Root() + "/levels"; }

bool CourseStore::ValidName(const std::string& name, std::string& error) {
    bool ok = !name.empty() && name.size() <= kMaxNameLength && name[0] != ' ';
    for (unsigned char c : name) ok = ok && (std::isalnum(c) || c == ' ' || c == '-' || c == '_');
    if (!ok) error = "\"" + name + "\": expected a course name of 1 to 40 letters, digits, spaces, - or _";
    return ok;
}

std::string CourseStore::PathFor(const std::string& name) { return Folder() + "/" + name + ".json"; }

bool CourseStore::ReadLevel(const std::string& path, LevelFile& out, std::string& error) {
    std::string text;
    const std::string root = eng::DataPaths::Root();
    const bool inData = path.compare(0, root.size() + 1, root + "/") == 0;
    if (!eng::SafeFile::Read(path, LevelFile::kMaxFileBytes, text, error,
                             inData ? eng::SafeFile::Links::Refuse : eng::SafeFile::Links::Follow))
        return false;
    return CheckText(text, path, out, error);
}

bool CourseStore::Save(const std::string& name, const EditorCourse& course, std::string& error, bool replaceDamaged,
                       SaveReport* report) {
    SaveReport done;
    if (report) *report = done;
    if (!ValidName(name, error)) return false;
    if (course.Export().route.size() < 2) {
        error = "the course needs at least one road piece";
        return false;
    }
    const std::string path = PathFor(name);
    const std::string text = course.ToText();
    LevelFile check;
    if (!CheckText(text, path, check, error)) return false;
    // What is on disk now, to tell a changed course from the same one saved again. A damaged
    // file stops the save unless the player said to replace it; then nothing says the kept
    // results were set on this layout. With no file there is no layout they could belong to
    // but this one (a fresh name, or results set up before the first save): they stay.
    bool same = true;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        LevelFile old;
        std::string why;
        if (ReadLevel(path, old, why)) {
            same = SameLayout(old, check);
        } else if (replaceDamaged) {
            same = false;
        } else {
            error = why + " (the damaged file was kept; save under another name to keep both)";
            done.damaged = true;
            if (report) *report = done;
            return false;
        }
    }
    if (!eng::SafeFile::MakeFolders(eng::DataPaths::Root(), "levels", error)) return false;
    if (!eng::SafeFile::Replace(path, text.data(), text.size(), error)) return false;
    if (!same) {
        // The file is in place: now the results of the old layout. The two keys go together (both
        // or neither), the ghost file after them.
        const bool records = CourseRecords::Forget(name);
        const bool ghost = GhostStore::ForgetCourse(name);
        done.resultsCleared = records && ghost;
        done.resultsStuck = !done.resultsCleared;
    }
    if (report) *report = done;
    return true;
}

bool CourseStore::SameLayout(const LevelFile& a, const LevelFile& b) {
    auto samePlacement = [](const LevelPlacement& x, const LevelPlacement& y) {
        return x.templateName == y.templateName && x.position == y.position && x.rotation == y.rotation &&
               x.scale == y.scale && x.fields == y.fields;
    };
    auto samePoint = [](const RoutePoint& x, const RoutePoint& y) { return x.position == y.position && x.speed == y.speed; };
    return a.waterHeight == b.waterHeight && a.startPosition == b.startPosition && a.startRotation == b.startRotation &&
           std::equal(a.objects.begin(), a.objects.end(), b.objects.begin(), b.objects.end(), samePlacement) &&
           std::equal(a.route.begin(), a.route.end(), b.route.begin(), b.route.end(), samePoint);
}

bool CourseStore::Load(const std::string& name, EditorCourse& course, std::string& error) {
    if (!ValidName(name, error)) return false;
    return LoadFile(PathFor(name), course, error);
}

bool CourseStore::LoadFile(const std::string& path, EditorCourse& course, std::string& error) {
    std::string text;
    const std::string root = eng::DataPaths::Root();
    const bool inData = path.compare(0, root.size() + 1, root + "/") == 0;
    if (!eng::SafeFile::Read(path, LevelFile::kMaxFileBytes, text, error,
                             inData ? eng::SafeFile::Links::Refuse : eng::SafeFile::Links::Follow))
        return false;
    LevelFile lf;
    if (!CheckText(text, path, lf, error)) return false;
    // Already read within the level reader's limits; now for the editor's own list.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    EditorCourse loaded;
    if (doc.is_discarded() || !loaded.FromDocument(doc, lf, path, error)) {
        if (doc.is_discarded()) error = path + ": expected a JSON document";
        return false;
    }
    course = std::move(loaded);
    return true;
}

bool CourseStore::Remove(const std::string& name, std::string& error) {
    if (!ValidName(name, error)) return false;
    const std::string path = PathFor(name);
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        error = "levels/" + name + ".json: " + (ec ? ec.message() : std::string("no such course"));
        return false;
    }
    return true;
}

std::vector<std::string> CourseStore::List() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(Folder(), ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || it->path().extension() != ".json") continue;
        std::string why;
        const std::string name = it->path().stem().string();
        if (ValidName(name, why)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace game
