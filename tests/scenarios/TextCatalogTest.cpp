// Every text the scenes show by its English id can be translated: it is in the catalog template
// the extraction makes from the sources and the data files (po/update-pot.sh, run afresh here, so
// a new label whose text the extraction cannot see fails at once). The scenes are walked whole,
// hidden panels included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/systems/ui/Text.h"
#include "tests/scenarios/FreeDriveFixture.h"
#include "tests/scenarios/GarageFixture.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/scenarios/RaceFixture.h"
#include "game/scenes/editor/EditorController.h"
#include "tests/support/TempDir.h"

namespace {

// The message ids of a .pot (escapes undone, continued lines joined).
std::set<std::string> MessageIds(const std::string& path) {
    std::ifstream in(path);
    std::set<std::string> ids;
    std::string line, id;
    bool inId = false;
    auto unquote = [](const std::string& q) {
        std::string out;
        for (size_t i = 1; i + 1 < q.size(); ++i) {
            if (q[i] == '\\' && i + 2 < q.size()) {
                const char c = q[++i];
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                out += q[i];
            }
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            inId = true;
            id = unquote(line.substr(6));
        } else if (inId && !line.empty() && line[0] == '"') {
            id += unquote(line);
        } else if (inId) {
            if (!id.empty()) ids.insert(id);
            inId = false;
        }
    }
    return ids;
}

const std::set<std::string>& Catalog() {
    static const std::set<std::string> ids = [] {
        testutil::TempDir dir;
        const std::string pot = dir / "quillhaven.pot";
        const std::string cmd = std::string(QH_SOURCE_DIR) + "/po/update-pot.sh " + pot + " >/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return MessageIds(pot);
    }();
    return ids;
}

// The ids of the texts in `scene` (and the persistent objects) that the catalog lacks.
std::string Missing(eng::Engine& engine) {
    static const std::regex letter("[A-Za-z]");
    std::set<std::string> missing;
    for (eng::Scene* scene : {engine.Scenes().Active(), &engine.Scenes().Persistent()}) {
        for (eng::Text* t : scene->FindObjectsOfType<eng::Text>(true)) {
            const std::string& id = t->TextId();
            if (std::regex_search(id, letter) && !Catalog().count(id))
                missing.insert("\"" + id + "\" (" + t->gameObject().Name() + ")");
        }
    }
    std::string out;
    for (auto& m : missing) out += "\n  " + m;
    return out;
}

}  // namespace

TEST(TextCatalog, TheTemplateHoldsTheGamesTexts) {
    ASSERT_GT(Catalog().size(), 150u);
    for (const char* id : {"PLAY", "SETTINGS", "LEVEL COMPLETE!", "First Flight", "first kicker"})
        EXPECT_TRUE(Catalog().count(id)) << id;
    EXPECT_FALSE(Catalog().count("-"));  // nothing to translate without a letter
}

TEST(TextCatalog, EveryTextOfTheMenuIsInTheCatalog) {
    MainMenu menu;
    EXPECT_EQ(Missing(menu.engine), "");
}

TEST(TextCatalog, EveryTextOfTheGarageIsInTheCatalog) {
    Garage garage;
    EXPECT_EQ(Missing(garage.engine), "");
}

TEST(TextCatalog, EveryTextOfAStuntLevelIsInTheCatalog) {
    for (int level : {0, 27}) {
        StuntLevel stunt(level);
        EXPECT_EQ(Missing(stunt.engine), "") << "level " << level;
    }
}

TEST(TextCatalog, EveryTextOfARaceIsInTheCatalog) {
    Race race(40);
    EXPECT_EQ(Missing(race.engine), "");
}

TEST(TextCatalog, EveryTextOfFreeDriveIsInTheCatalog) {
    FreeDrive drive;
    EXPECT_EQ(Missing(drive.engine), "");
}

TEST(TextCatalog, EveryTextOfTheEditorIsInTheCatalog) {
    game::CrossSceneState::Guard crossScene;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    eng::Prefs::OpenInMemory();
    game::EditorController::Session().Clear();
    game::InstallBuildList(engine.Scenes());
    engine.Scenes().LoadNow("Editor");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Missing(engine), "");
}
