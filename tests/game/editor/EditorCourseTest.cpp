// The course editor's model: road pieces snap to the open end of the course, props stand where
// they are put, the edit history undoes and redoes to the very same file, and what it exports is
// a level the game's own reader takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "game/scenes/editor/EditorCourse.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"

using namespace game;

namespace {

void ExpectNear(const eng::Vec3& a, const eng::Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.z, b.z, 0.01f) << what;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Reads(const EditorCourse& c, LevelFile& lf, std::string& error) {
    return LevelFile::Parse(c.ToText(), "course.json", lf, error) && ValidateLevel(lf, error);
}

}  // namespace

TEST(EditorCourse, EachRoadPieceSnapsToTheOpenEndOfTheOneBefore) {
    const float bend = 30.0f / (3.14159265f / 4);  // the default 45-degree bend's radius
    struct Case {
        PieceKind kind;
        eng::Vec3 end;  // where the course ends after a 40-long straight and the piece
        float yaw;
    } cases[] = {
        {PieceKind::Straight, {0, 30, 80}, 0},
        {PieceKind::Curve, {bend * (1 - std::cos(0.7853982f)), 30, 40 + bend * std::sin(0.7853982f)}, 45},
        {PieceKind::Ramp, {0, 34, 82}, 0},  // 30 of kicker 5 high, then a 12 gap dropping 1
        {PieceKind::Landing, {0, 27, 60}, 0},
        {PieceKind::Loop, {0, 46, 40}, 0},  // a full turn, 16 higher, over the same spot
        {PieceKind::Checkpoint, {0, 30, 60}, 0},
        {PieceKind::Coins, {0, 30, 70}, 0},
        {PieceKind::Finish, {0, 30, 110}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PieceKindName(c.kind));
        EditorCourse course;
        ASSERT_TRUE(course.Add(PieceKind::Straight));
        ASSERT_TRUE(course.Add(c.kind));
        ExpectNear(course.OpenEnd(), c.end, "open end");
        EXPECT_NEAR(course.OpenEndYaw(), c.yaw, 0.01f);
        // The next piece starts there: a straight's road slab is centred 20 further along.
        ASSERT_TRUE(course.Add(PieceKind::Straight));
        ExpectNear(course.StartOf(2), c.end, "next piece's start");
        const LevelFile lf = course.Export();
        const LevelPlacement& last = lf.objects.back();
        EXPECT_EQ(last.templateName, "Road");
        const float r = c.yaw * 3.14159265f / 180;
        ExpectNear(last.position, c.end + eng::Vec3(std::sin(r), 0, std::cos(r)) * 20.0f, "next road slab");
        EXPECT_NEAR(last.rotation.y, c.yaw, 0.01f);
        // The route ends on the centre line at the open end.
        ExpectNear(lf.route.back().position, course.OpenEnd(), "route end");
    }
}

TEST(EditorCourse, PropsStandWhereTheyArePutAndDeletingARoadPiecePullsTheRestBack) {
    EditorCourse course;
    course.Add(PieceKind::Straight);
    const eng::Vec3 end = course.OpenEnd();
    ASSERT_TRUE(course.Add(PieceKind::Pendulum));
    ExpectNear(course.OpenEnd(), end, "a prop leaves the open end alone");
    ExpectNear(course.Pieces()[1].position, {0, 30, 30}, "a new prop stands on the road just laid");
    EXPECT_TRUE(course.MoveSelected({3, 0, 5}));
    EXPECT_TRUE(course.RotateSelected(90));
    ExpectNear(course.Pieces()[1].position, {3, 30, 35}, "moved prop");
    EXPECT_FLOAT_EQ(course.Pieces()[1].yaw, 90);
    course.Add(PieceKind::Curve);
    course.Add(PieceKind::Straight);
    // Road pieces cannot be dragged off the course: they follow the road before them.
    course.Select(2);
    EXPECT_FALSE(course.MoveSelected({5, 0, 0}));
    course.Select(0);
    ASSERT_TRUE(course.DeleteSelected());
    ExpectNear(course.StartOf(1), {0, 30, 0}, "the bend now starts at the start pad");
    ExpectNear(course.Pieces()[0].position, {3, 30, 35}, "the prop stays put");
    const LevelFile lf = course.Export();
    bool found = false;
    for (const LevelPlacement& p : lf.objects)
        if (p.templateName == "Pendulum") {
            found = true;
            ExpectNear(p.position, {3, 30, 35}, "exported prop");
            EXPECT_FLOAT_EQ(p.rotation.y, 90);
        }
    EXPECT_TRUE(found);
    course.Select(-1);
    EXPECT_FALSE(course.DeleteSelected());
}

TEST(EditorCourse, UndoAndRedoOfMoreThanAHundredStepsGiveBackTheSameFile) {
    EditorCourse course;
    std::vector<std::string> texts{course.ToText()};
    const PieceKind cycle[] = {PieceKind::Straight, PieceKind::Curve, PieceKind::Coins, PieceKind::Cannon, PieceKind::Ramp,
                               PieceKind::Landing, PieceKind::Checkpoint, PieceKind::Rotator};
    for (int i = 0; i < 120; ++i) {
        if (i % 7 == 6) {
            course.Select(i % int(course.Pieces().size()));
            ASSERT_TRUE(course.DeleteSelected());
        } else if (i % 11 == 10 && !IsRoadPiece(course.Pieces().back().kind)) {
            course.Select(int(course.Pieces().size()) - 1);
            ASSERT_TRUE(course.RotateSelected(30));
        } else {
            ASSERT_TRUE(course.Add(cycle[i % 8]));
        }
        texts.push_back(course.ToText());
    }
    ASSERT_GE(course.History().UndoSteps(), 100u);
    for (int i = 119; i >= 0; --i) {
        ASSERT_TRUE(course.Undo()) << "step " << i;
        ASSERT_EQ(course.ToText(), texts[i]) << "after undoing step " << i;
    }
    EXPECT_FALSE(course.Undo());
    for (int i = 1; i <= 120; ++i) {
        ASSERT_TRUE(course.Redo());
        ASSERT_EQ(course.ToText(), texts[i]) << "after redoing step " << i;
    }
    EXPECT_FALSE(course.Redo());
    // A new edit after an undo drops what was undone.
    course.Undo();
    course.Add(PieceKind::Straight);
    EXPECT_FALSE(course.Redo());
}

TEST(EditorCourse, ExportIsALevelTheGamesReaderTakesWithTheRouteOnTheRoad) {
    eng::Engine engine;  // the course templates the reader checks against
    EditorCourse course;
    for (PieceKind k : AllPieceKinds()) course.Add(k);
    LevelFile lf;
    std::string error;
    ASSERT_TRUE(Reads(course, lf, error)) << error;
    EXPECT_EQ(lf.index, EditorCourse::kCourseIndex);
    EXPECT_EQ(lf.title, "My course");
    for (const char* t : {"Road", "CurvedRoad", "Ramp", "LandingRamp", "CheckPoint", "FinishLine", "Coin", "Cannon",
                          "Pendulum", "SlidingPlatform", "Turntable", "StartLight"}) {
        bool found = false;
        for (const LevelPlacement& p : lf.objects) found = found || p.templateName == t;
        EXPECT_TRUE(found) << t;
    }
    // Every straight road slab's centre lies on the route's centre line (but the start pad, which
    // lies behind the route's first point).
    for (size_t k = 1; k < lf.objects.size(); ++k) {
        const LevelPlacement& p = lf.objects[k];
        if (p.templateName != "Road") continue;
        float best = 1e9f;
        for (size_t i = 1; i < lf.route.size(); ++i) {
            const eng::Vec3 a = lf.route[i - 1].position, b = lf.route[i].position;
            const eng::Vec3 ab = b - a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(p.position - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, glm::length(a + ab * t - p.position));
        }
        EXPECT_LT(best, 0.05f) << "road slab at z " << p.position.z;
    }
}

TEST(EditorCourse, ALongSpiralKeepsEveryAngleWithinTheReadersLimit) {
    eng::Engine engine;
    EditorCourse course;
    for (int i = 0; i < 6; ++i) course.Add(PieceKind::Loop);
    LevelFile lf;
    std::string error;
    EXPECT_TRUE(Reads(course, lf, error)) << error;
}

namespace {
void ExpectSameLevel(const LevelFile& a, const LevelFile& b) {
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.look, b.look);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.signature, b.signature);
    EXPECT_EQ(a.signatureRoute, b.signatureRoute);
    EXPECT_EQ(a.waterHeight, b.waterHeight);
    EXPECT_EQ(a.startPosition, b.startPosition);
    EXPECT_EQ(a.startRotation, b.startRotation);
    ASSERT_EQ(a.objects.size(), b.objects.size());
    for (size_t i = 0; i < a.objects.size(); ++i) {
        EXPECT_EQ(a.objects[i].templateName, b.objects[i].templateName) << i;
        EXPECT_EQ(a.objects[i].position, b.objects[i].position) << i;
        EXPECT_EQ(a.objects[i].rotation, b.objects[i].rotation) << i;
        EXPECT_EQ(a.objects[i].scale, b.objects[i].scale) << i;
        EXPECT_EQ(a.objects[i].fields, b.objects[i].fields) << i;
    }
    ASSERT_EQ(a.route.size(), b.route.size());
    for (size_t i = 0; i < a.route.size(); ++i) {
        EXPECT_EQ(a.route[i].position, b.route[i].position) << i;
        EXPECT_EQ(a.route[i].speed, b.route[i].speed) << i;
    }
}
}  // namespace

TEST(EditorCourse, EveryShippedStuntLevelLoadsIntoTheEditorAndSavesBackTheSame) {
    eng::Engine engine;
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        LevelFile shipped;
        std::string error;
        ASSERT_TRUE(LevelFile::Load(LevelFile::PathFor(index), shipped, error)) << error;
        EditorCourse course;
        const nlohmann::json doc = nlohmann::json::parse(FileText(LevelFile::PathFor(index)));
        ASSERT_TRUE(course.FromDocument(doc, shipped, shipped.path, error)) << error;
        ASSERT_TRUE(course.HasBase());
        LevelFile back;
        ASSERT_TRUE(LevelFile::Parse(course.ToText(), "back.json", back, error) && ValidateLevel(back, error)) << error;
        ExpectSameLevel(back, shipped);
        if (HasFailure()) return;
    }
}

TEST(EditorCourse, PiecesLaidOnAShippedLevelGoOnFromTheEndOfItsRouteAndReadBack) {
    eng::Engine engine;
    LevelFile shipped;
    std::string error;
    ASSERT_TRUE(LevelFile::Load(LevelFile::PathFor(3), shipped, error)) << error;
    EditorCourse course;
    course.Import(shipped);
    course.Add(PieceKind::Straight);
    const LevelFile lf = course.Export();
    ExpectNear(course.StartOf(0), shipped.route.back().position, "the first new piece starts at the route's end");
    EXPECT_EQ(lf.objects.size(), shipped.objects.size() + 1);
    EXPECT_EQ(lf.route.size(), shipped.route.size() + 1);
    // Read back: the level's own part and the new pieces come apart again.
    const std::string text = course.ToText();
    LevelFile read;
    ASSERT_TRUE(LevelFile::Parse(text, "course.json", read, error)) << error;
    EditorCourse back;
    ASSERT_TRUE(back.FromDocument(nlohmann::json::parse(text), read, "course.json", error)) << error;
    EXPECT_EQ(back.Pieces(), course.Pieces());
    EXPECT_EQ(back.ToText(), text);
}

// Where a car that fell or got stuck was, as the piece the player laid there.
TEST(EditorCourse, APointOnTheCourseNamesTheRoadPieceLaidThere) {
    EditorCourse c;
    for (PieceKind k : {PieceKind::Straight, PieceKind::Cannon, PieceKind::Curve, PieceKind::Ramp, PieceKind::Landing,
                        PieceKind::Loop, PieceKind::Finish})
        c.Add(k);
    // A little way into each road piece, and a little way off its side or below it.
    for (int i = 0; i < int(c.Pieces().size()); ++i) {
        // (A loop ends above where it starts: the line between the two runs through its middle.)
        if (!IsRoadPiece(c.Pieces()[size_t(i)].kind) || c.Pieces()[size_t(i)].kind == PieceKind::Loop) continue;
        const eng::Vec3 from = c.StartOf(i);
        const eng::Vec3 to = i + 1 < int(c.Pieces().size()) ? c.StartOf(i + 1) : c.OpenEnd();
        const eng::Vec3 into = from + (to - from) * 0.3f;
        EXPECT_EQ(c.PieceAt(into), i) << PieceKindName(c.Pieces()[size_t(i)].kind);
        EXPECT_EQ(c.PieceAt(into + eng::Vec3(3, -4, 0)), i) << PieceKindName(c.Pieces()[size_t(i)].kind) << " (fallen off)";
    }
    EXPECT_EQ(EditorCourse{}.PieceAt({0, 30, 10}), -1) << "no pieces, no answer";
}

// The kept layout: after every kind of edit the course lays out exactly as a copy laid afresh
// does (a copy starts without the kept layout).
TEST(EditorCourse, TheKeptLayoutAlwaysMatchesTheCourseLaidAfresh) {
    EditorCourse c;
    struct Step {
        const char* what;
        std::function<void(EditorCourse&)> edit;
    } steps[] = {
        {"straight", [](EditorCourse& e) { e.Add(PieceKind::Straight); }},
        {"curve", [](EditorCourse& e) { e.Add(PieceKind::Curve); }},
        {"cannon", [](EditorCourse& e) { e.Add(PieceKind::Cannon); }},
        {"ramp", [](EditorCourse& e) { e.Add(PieceKind::Ramp); }},
        {"move the cannon", [](EditorCourse& e) { e.Select(2); e.MoveSelected({4, 0, 0}); }},
        {"landing", [](EditorCourse& e) { e.Add(PieceKind::Landing); }},
        {"delete the curve", [](EditorCourse& e) { e.Select(1); e.DeleteSelected(); }},
        {"lengthen the straight", [](EditorCourse& e) { e.Select(0); EditorPiece p = e.Pieces()[0]; p.length = 55; e.ResizeSelected(p); }},
        {"loop", [](EditorCourse& e) { e.Add(PieceKind::Loop); }},
        {"undo", [](EditorCourse& e) { e.Undo(); }},
        {"undo again", [](EditorCourse& e) { e.Undo(); }},
        {"redo", [](EditorCourse& e) { e.Redo(); }},
        {"finish", [](EditorCourse& e) { e.Add(PieceKind::Finish); }},
        {"start over", [](EditorCourse& e) { e.Clear(); e.Add(PieceKind::Straight); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.edit(c);
        const EditorCourse fresh = c;
        EXPECT_EQ(c.ToText(), fresh.ToText());
        ExpectNear(c.OpenEnd(), fresh.OpenEnd(), "open end");
        EXPECT_EQ(c.OpenEndYaw(), fresh.OpenEndYaw());
        for (int i = 0; i < int(c.Pieces().size()); ++i) ExpectNear(c.StartOf(i), fresh.StartOf(i), "start");
    }
}

// Past the history's limit the oldest steps go, the rest undo exactly, and redo after undo too.
TEST(EditorCourse, TheHistoryPastItsLimitKeepsTheLastStepsExactly) {
    EditorCourse c;
    std::vector<std::string> texts;  // the file after each edit
    const PieceKind kinds[] = {PieceKind::Straight, PieceKind::Curve, PieceKind::Coins, PieceKind::Ramp, PieceKind::Landing};
    for (int i = 0; i < 260; ++i) {
        c.Add(kinds[i % 5]);
        texts.push_back(c.ToText());
    }
    for (int i = 0; i < int(EditHistory::kMaxSteps); ++i) ASSERT_TRUE(c.Undo()) << i;
    EXPECT_FALSE(c.Undo());
    EXPECT_EQ(c.ToText(), texts[259 - EditHistory::kMaxSteps]);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(c.Redo());
    EXPECT_EQ(c.ToText(), texts[259 - EditHistory::kMaxSteps + 30]);
    c.Add(PieceKind::Finish);  // a new edit after undoing: the redo steps are gone
    EXPECT_FALSE(c.Redo());
    ASSERT_TRUE(c.Undo());
    EXPECT_EQ(c.ToText(), texts[259 - EditHistory::kMaxSteps + 30]);
}
