// The script runner's contract with its users: numbers compare within 1e-4 (relative past 1), so
// float fields compare as written; and a run that cannot start its scene is a bad command line
// (exit 2), never a failed or a passed script.
#include <gtest/gtest.h>

#include "app/ScriptSubjects.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

using app::CompareOp;
using app::ScriptValue;

TEST(ScriptContract, NumbersCompareWithinTheTolerance) {
    struct Case { double actual; CompareOp op; double expected; bool holds; } cases[] = {
        {1.00009, CompareOp::Eq, 1, true},      // a float field read back as written
        {1.0002, CompareOp::Eq, 1, false},
        {1.0002, CompareOp::Ne, 1, true},
        {0.99995, CompareOp::Lt, 1, false},     // equal within the tolerance is not less
        {0.9998, CompareOp::Lt, 1, true},
        {1.00005, CompareOp::Gt, 1, false},
        {1.00005, CompareOp::Ge, 1, true},
        {1.00005, CompareOp::Le, 1, true},
        {5e-5, CompareOp::Eq, 0, true},         // absolute near zero
        {2e-4, CompareOp::Eq, 0, false},
        {1e9 + 5e4, CompareOp::Eq, 1e9, true},  // relative for large values
        {1e9 + 2e5, CompareOp::Eq, 1e9, false},
        {-3.00002, CompareOp::Eq, -3, true},
    };
    for (auto& c : cases) {
        app::SubjectValue actual{ScriptValue::Number(c.actual), {}};
        bool result = !c.holds;
        std::string error;
        ASSERT_TRUE(app::CompareValues(actual, c.op, ScriptValue::Number(c.expected), result, error)) << error;
        EXPECT_EQ(result, c.holds) << c.actual << " op " << int(c.op) << " " << c.expected;
    }
}

TEST(ScriptContract, AnUnknownSceneWithAScriptExitsWith2) {
    testutil::TempDir data;
    const std::string script = std::string(QH_SOURCE_DIR) + "/tests/scripts/scene_and_wait.txt";
    auto r = testutil::RunProgram({testutil::GameBinary(), "--headless", "--scene", "NoSuchScene", "--script", script,
                                   "--data-dir", data.Path()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("--scene: no scene named \"NoSuchScene\""), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("passed"), std::string::npos) << r.output;
}
