// The shipped stunt levels as a whole: all 40 exist, each is complete (checkpoint, coins, finish,
// difficulty, signature set piece), no two share a layout or a signature, and the difficulty
// rises through each career. The rules are checked by one function, first on the shipped files,
// then on broken copies of them, so each rule is seen to catch what it is for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/stunt/LevelFile.h"

using namespace game;

namespace {

constexpr int kStuntLevels = 40;       // 0-19 the first career, 20-39 the second
constexpr float kLayoutTolerance = 1;  // level units: layouts closer than this are the same

// A layout: each object's template with its distance from the object before it.
bool SameLayout(const LevelFile& a, const LevelFile& b) {
    if (a.objects.size() != b.objects.size()) return false;
    for (size_t i = 0; i < a.objects.size(); ++i) {
        if (a.objects[i].templateName != b.objects[i].templateName) return false;
        if (i == 0) continue;
        const float da = glm::length(a.objects[i].position - a.objects[i - 1].position);
        const float db = glm::length(b.objects[i].position - b.objects[i - 1].position);
        if (std::abs(da - db) > kLayoutTolerance) return false;
    }
    return true;
}

int Count(const LevelFile& lf, const std::string& tmpl) {
    int n = 0;
    for (auto& o : lf.objects) n += o.templateName == tmpl ? 1 : 0;
    return n;
}

float BlockMean(const std::map<int, const LevelFile*>& byIndex, int first) {
    float sum = 0;
    for (int i = first; i < first + 5; ++i) sum += byIndex.at(i)->difficulty;
    return sum / 5;
}

// Everything wrong with a set of stunt levels, one line each.
std::vector<std::string> CatalogFaults(const std::vector<LevelFile>& levels) {
    std::vector<std::string> faults;
    std::map<int, const LevelFile*> byIndex;
    std::map<std::string, int> signatures;
    for (const LevelFile& lf : levels) {
        const std::string name = "level " + std::to_string(lf.index);
        byIndex[lf.index] = &lf;
        if (Count(lf, "CheckPoint") == 0) faults.push_back(name + ": no checkpoint");
        if (Count(lf, "Coin") == 0) faults.push_back(name + ": no coins");
        if (Count(lf, "FinishLine") != 1) faults.push_back(name + ": not exactly one finish");
        if (lf.difficulty < 0) faults.push_back(name + ": no difficulty");
        if (lf.title.empty()) faults.push_back(name + ": no title");
        if (lf.signature.empty()) faults.push_back(name + ": no signature set piece");
        else if (auto [it, fresh] = signatures.emplace(lf.signature, lf.index); !fresh)
            faults.push_back(name + ": signature \"" + lf.signature + "\" also in level " + std::to_string(it->second));
    }
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j)
            if (SameLayout(levels[i], levels[j]))
                faults.push_back("levels " + std::to_string(levels[i].index) + " and " + std::to_string(levels[j].index) +
                                 " share a layout");
    for (int i = 0; i < kStuntLevels; ++i)
        if (!byIndex.count(i)) faults.push_back("level " + std::to_string(i) + ": missing");
    if (!faults.empty()) return faults;
    // Difficulty rises over each block of five within a career; the second career starts at
    // least where the first career's middle stands.
    for (int career : {0, 20})
        for (int block = career + 5; block < career + 20; block += 5)
            if (BlockMean(byIndex, block) <= BlockMean(byIndex, block - 5))
                faults.push_back("levels " + std::to_string(block) + "-" + std::to_string(block + 4) +
                                 ": difficulty does not rise over the block before");
    if (BlockMean(byIndex, 20) < BlockMean(byIndex, 10))
        faults.push_back("levels 20-24: the second career starts below the first career's middle");
    return faults;
}

std::vector<LevelFile> ShippedLevels() {
    std::vector<LevelFile> out;
    for (int i = 0; i < kStuntLevels; ++i) {
        if (!LevelFile::Exists(i)) continue;
        LevelFile lf;
        std::string error;
        EXPECT_TRUE(LevelFile::Load(LevelFile::PathFor(i), lf, error)) << error;
        out.push_back(lf);
    }
    return out;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += x + "\n";
    return s;
}

}  // namespace

TEST(LevelCatalog, TheShippedCareersAreCompleteDistinctAndRiseInDifficulty) {
    const std::vector<LevelFile> levels = ShippedLevels();
    EXPECT_EQ(levels.size(), size_t(kStuntLevels));
    EXPECT_EQ(Join(CatalogFaults(levels)), "");
}

TEST(LevelCatalog, EachRuleCatchesTheFaultItIsFor) {
    const std::vector<LevelFile> shipped = ShippedLevels();
    ASSERT_EQ(shipped.size(), size_t(kStuntLevels));
    auto without = [](LevelFile& lf, const std::string& tmpl) {
        std::erase_if(lf.objects, [&](const LevelPlacement& o) { return o.templateName == tmpl; });
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<LevelFile>&)> breakIt;
        std::string fault;
    } cases[] = {
        {"a copy of a level moved and nudged by less than the tolerance",
         [](auto& v) {
             v[12].objects = v[7].objects;
             for (size_t i = 0; i < v[12].objects.size(); ++i)
                 v[12].objects[i].position += eng::Vec3(30, -4, 12) + eng::Vec3(0.3f * float(i % 2), 0, 0);
         },
         "levels 7 and 12 share a layout"},
        {"no checkpoint", [&](auto& v) { without(v[9], "CheckPoint"); }, "level 9: no checkpoint"},
        {"no coins", [&](auto& v) { without(v[31], "Coin"); }, "level 31: no coins"},
        {"no finish", [&](auto& v) { without(v[5], "FinishLine"); }, "level 5: not exactly one finish"},
        {"no difficulty", [](auto& v) { v[22].difficulty = -1; }, "level 22: no difficulty"},
        {"a signature used twice", [](auto& v) { v[33].signature = v[26].signature; },
         "level 33: signature \"" + shipped[26].signature + "\" also in level 26"},
        {"a missing level", [](auto& v) { v.erase(v.begin() + 17); }, "level 17: missing"},
        {"a hard block early in a career",
         [](auto& v) {
             for (int i = 5; i < 10; ++i) v[i].difficulty = 9;
         },
         "levels 10-14: difficulty does not rise over the block before"},
        {"the second career starting from scratch",
         [](auto& v) {
             for (int i = 20; i < 25; ++i) v[i].difficulty = 1;
         },
         "levels 20-24: the second career starts below the first career's middle"},
    };
    for (auto& c : cases) {
        std::vector<LevelFile> levels = shipped;
        c.breakIt(levels);
        const std::vector<std::string> faults = CatalogFaults(levels);
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.what << "\nexpected: " << c.fault << "\ngot:\n" << Join(faults);
    }
}
