// The sample course of twenty pieces is saved as a player's course would be. With
// QH_SAMPLE_COURSE_DATA set, it is saved into that data folder for the level checker to drive
// (tests/editor.cmake).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/runtime/Engine.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/editor/SampleCourse.h"
#include "tests/support/TempDir.h"

using namespace game;

TEST(EditorSampleCourse, TwentyPiecesAreSavedAndReadBack) {
    eng::Engine engine;
    testutil::TempDir temp;
    const char* dir = std::getenv("QH_SAMPLE_COURSE_DATA");
    eng::DataPaths::SetRoot(dir && *dir ? dir : temp.Path());
    const EditorCourse course = SampleCourse();
    EXPECT_EQ(course.Pieces().size(), 20u);
    std::string error;
    ASSERT_TRUE(CourseStore::Save("sample", course, error)) << error;
    EditorCourse back;
    ASSERT_TRUE(CourseStore::Load("sample", back, error)) << error;
    EXPECT_EQ(back.ToText(), course.ToText());
    eng::DataPaths::SetRoot("");
}
