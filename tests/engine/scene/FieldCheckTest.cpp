// What a described field accepts from data: its kind, its type's range, a range of its own, and
// value names. Loaders check every value with this before they build anything, so a value that
// would be undefined to convert (1e30 into an int) or would break a builder is never written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

using namespace eng;
using nlohmann::json;

namespace {
enum class Mood { Calm, Wild };

class Sample : public Component {
public:
    int count = 7;
    uint8_t small = 1;
    float ratio = 1;
    float bend = 0;
    bool on = false;
    Mood mood = Mood::Calm;
    Vec3 where{0};
    std::vector<int> list;
    Ref<GameObject> target;
    static void Describe(ClassInfo<Sample>& c) {
        c.Field("count", &Sample::count).Field("small", &Sample::small).Field("ratio", &Sample::ratio);
        c.Field("bend", &Sample::bend).Range(-360, 360);
        c.Field("on", &Sample::on).Field("mood", &Sample::mood).Names({"Calm", "Wild"});
        c.Field("where", &Sample::where).Field("list", &Sample::list).Field("target", &Sample::target);
    }
};
}  // namespace

TEST(FieldCheck, ValuesAreCheckedAgainstTheFieldsOwnDescription) {
    // `takes`: whether `set` writes it. `set` is looser than the check (animations write converted
    // floats into whole-number fields) but never takes what the type cannot hold or the field's
    // own range and names refuse.
    struct Case { const char* field; json value; const char* expected; bool takes; } cases[] = {
        {"count", 12, "", true},
        {"count", 3.0, "", true},
        {"count", 1.5, "a whole number from -2147483648 to 2147483647", true},
        {"count", 1e30, "a whole number from -2147483648 to 2147483647", false},
        {"count", 4294967296LL, "a whole number from -2147483648 to 2147483647", false},
        {"count", "12", "a whole number from -2147483648 to 2147483647", false},
        {"small", 256, "a whole number from 0 to 255", false},
        {"small", -1, "a whole number from 0 to 255", false},
        {"ratio", 0.25, "", true},
        {"ratio", 1e7, "a number from -1000000 to 1000000", true},
        {"ratio", 1e300, "a number from -1000000 to 1000000", false},
        {"bend", 359.5, "", true},
        {"bend", 1e6, "a number from -360 to 360", false},
        {"bend", "far", "a number from -360 to 360", false},
        {"on", true, "", true},
        {"on", "yes", "true or false", false},
        {"mood", "Wild", "", true},
        {"mood", 1, "", true},
        {"mood", 2, "a whole number from 0 to 1 or one of \"Calm\" \"Wild\"", false},
        {"mood", "Angry", "a whole number from 0 to 1 or one of \"Calm\" \"Wild\"", false},
        {"where", json::array({1, 2, 3}), "", true},
        {"where", json::array({1, 2}), "an array of 3 numbers from -1000000 to 1000000", false},
        {"list", json::array({1, 2.5}), "a list whose item 1 is a whole number from -2147483648 to 2147483647", true},
        {"target", "Road", "no value (a reference is wired by the scene, not by data)", false},
    };
    const TypeInfo& type = TypeOf<Sample>();
    for (auto& c : cases) {
        const FieldInfo* f = type.Field(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(f->Check(c.value), c.expected) << c.field << " = " << c.value.dump();
        Sample s;
        json before, after;
        f->get(s, before);
        EXPECT_EQ(f->set(s, c.value), c.takes) << c.field << " = " << c.value.dump();
        f->get(s, after);
        if (!c.takes) {
            EXPECT_EQ(before, after) << c.field << " = " << c.value.dump();
        }
    }
}

TEST(FieldCheck, SetNeverConvertsAValueTheTypeCannotHold) {
    Sample s;
    const FieldInfo* count = TypeOf<Sample>().Field("count");
    EXPECT_FALSE(count->set(s, 1e30));
    EXPECT_FALSE(count->set(s, -1e300));
    EXPECT_EQ(s.count, 7);
    // Animations write whole-number fields with converted floats: those still go in.
    EXPECT_TRUE(count->set(s, 2.0));
    EXPECT_EQ(s.count, 2);
    EXPECT_TRUE(TypeOf<Sample>().Field("mood")->set(s, "Wild"));
    EXPECT_EQ(s.mood, Mood::Wild);
}
