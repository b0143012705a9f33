// The input-script runner against a small fixture scene: every command and subject, exit codes
// and the messages a failing or malformed script gives.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "engine/scene/FieldCodec.h"
#include "tests/support/TempDir.h"
#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Canvas.h"

using namespace eng;

namespace {
// The values run 0, 1, 2 in the same order as the names given in Status::Describe, so a script may
// compare with "Pause" or with 1.
enum class Mode { GamePlay, Pause, Fail };

// A text widget stand-in: a described "text" field.
class Label : public Component {
public:
    // The starting text is what the false expect reports as actual, and what must be back after a
    // restart.
    std::string text = "Waiting";
    static void Describe(ClassInfo<Label>& c) { c.Field("text", &Label::text); }
};

// A button stand-in: a described "Click" method.
class Clicker : public Component {
public:
    // Selects what Click does: "text", "pause" or "quit". With any other value a click only plays
    // the sound, if there is one.
    std::string action;
    void Click();
    static void Describe(ClassInfo<Clicker>& c) { c.Method("Click", &Clicker::Click); }
};

// Watches input and time, and shows "Late" one second after it starts.
class Status : public Component {
public:
    // Starts at Pause, value 1, so that a field left at zero would not pass for it.
    Mode mode = Mode::Pause;
    // 2.75 has an exact binary form, so the float equals the number in the script without help
    // from the tolerance.
    float speed = 2.75f;
    int keyDowns = 0, gasFrames = 0, touches = 0;
    float scaledTime = 0;
    // The method is named by a string, which has to match the name registered in Describe.
    void OnStart() override { Invoke("ShowLate", 1.0f); }
    void OnUpdate() override {
        // The key test is true only in the frame of the press, so one press adds one however long
        // it lasts. Gas adds one for every frame it is held, which turns a held second into about
        // 60.
        keyDowns += Input::GetKeyDown(Key::S);
        gasFrames += Input::GetDrive(DriveControl::Gas);
        // The count is tested first, so touch 0 is read only when there is one. Only the frame in
        // which it begins is counted, and only at exactly this pixel.
        if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began &&
            Input::GetTouch(0).position == Vec2(640, 360))
            ++touches;
        // Uses scaled time, so it stops growing at time scale 0. That lets a script tell a paused
        // game from a wait that is still running.
        scaledTime += Time::DeltaTime();
    }
    // The object is inactive when it is looked up, so this depends on Find returning hidden
    // objects as well.
    void ShowLate() { gameObject().GetScene()->Find("Late")->SetActive(true); }
    static void Describe(ClassInfo<Status>& c) {
        c.Field("mode", &Status::mode).Names({"GamePlay", "Pause", "Fail"});
        // The order of these calls is the order in which the unknown-field message lists them:
        // "fields: mode, speed".
        c.Field("speed", &Status::speed).Field("keyDowns", &Status::keyDowns);
        c.Field("gasFrames", &Status::gasFrames).Field("touches", &Status::touches);
        c.Field("scaledTime", &Status::scaledTime);
        c.Method("ShowLate", &Status::ShowLate);
    }
};

// Runs the chosen action and then the sound, so a button with an audio source plays on each click
// whatever its action is.
void Clicker::Click() {
    Scene& s = *gameObject().GetScene();
    if (action == "text") s.Find("DemoText")->GetComponent<Label>()->text = "Clicked";
    if (action == "pause") Time::SetTimeScale(0);
    // This only asks for the end. A script with lines left then fails at the next one, because the
    // game quit before that line ran.
    if (action == "quit") Engine::Current().RequestQuit();
    if (auto* a = GetComponent<AudioSource>()) a->Play();
}

// Builds the scene that the scripts address by name. The loader calls it again on restart, so all
// state set by a script on these objects returns to the values given here.
void BuildFixture(Scene& s) {
    GameObject* panel = s.CreateObject("Panel");
    panel->AddComponent<Status>();
    // Parented to the panel so that the path Panel/DemoButton can be tested beside the bare name.
    GameObject* button = s.CreateObject("DemoButton", &panel->transform());
    button->AddComponent<Clicker>()->action = "text";
    auto* click = button->AddComponent<AudioSource>();
    click->clip = AudioLibrary::Get("click");
    // A sound played on load would count as a start, and two clicks would then read as three.
    click->playOnAwake = false;
    s.CreateObject("DemoText")->AddComponent<Label>();
    s.CreateObject("PauseButton")->AddComponent<Clicker>()->action = "pause";
    s.CreateObject("QuitButton")->AddComponent<Clicker>()->action = "quit";
    // Hidden until Status shows it after a second, which gives wait-until something to wait for.
    s.CreateObject("Late")->SetActive(false);
    // Two objects of one name: the hidden one comes first, the shown one wins.
    GameObject* hiddenBox = s.CreateObject("Box");
    // Hiding the parent is enough to hide the label below it, so a lookup that ignores the state
    // of parents would find the text "hidden".
    hiddenBox->SetActive(false);
    s.CreateObject("Label", &hiddenBox->transform())->AddComponent<Label>()->text = "hidden";
    GameObject* box = s.CreateObject("Box");
    s.CreateObject("Label", &box->transform())->AddComponent<Label>()->text = "shown";
}

// The engine is declared first, so the modules are built after it and destroyed before it. SetUp
// can run many times in one test, since it puts shared state back and reloads the scene.
struct ScriptRunnerTest : ::testing::Test {
    Engine engine;
    InputModule input;
    AudioModule audio{AudioBackendKind::Null};
    void SetUp() override {
        // Keeps what the pref commands write in memory and out of any file.
        Prefs::OpenInMemory();
        // The time scale is shared by the whole program, and the pause case leaves it at 0. Unless
        // it is put back, the next case would start with game time stopped.
        Time::SetTimeScale(1);
        // Play counts also outlive a scene, so they are cleared to make "expect played" count this
        // script's starts alone.
        AudioBackend::ResetCounts();
        // The empty second scene gives the quit case a name to expect. That expect is false, so it
        // would fail the script if a line after quit were run.
        engine.Scenes().SetBuildList({{"Fixture", BuildFixture}, {"Other", [](Scene&) {}}});
        engine.Scenes().LoadNow("Fixture");
    }
    // A test that ends paused must not pass its time scale on to the next test.
    void TearDown() override { Time::SetTimeScale(1); }
    // Parses and plays the text against the loaded scene, then returns the finished runner for its
    // exit code and message. A parse error is recorded as a test failure but does not stop the
    // run.
    app::ScriptRunner Run(const std::string& text) {
        app::Script script;
        std::string error;
        EXPECT_TRUE(app::ParseScript(text, script, error)) << error;
        app::ScriptRunner runner(std::move(script), "t.txt");
        app::HeadlessRunner::Drive(engine, runner);
        return runner;
    }
};

// One script and the outcome it must have. The message is a fragment, so a case fixes only the
// part it is about.
struct RunCase {
    const char* name;
    const char* script;
    int exitCode;
    const char* message;  // a fragment of the failure message ("" when it passes)
};
}  // namespace

// Exit code 0 means that every line held and 1 that a line failed. Lines are numbered from 1 with
// comments and blank lines counted, which is why the second case reports t.txt:3. The frame counts
// allow one either side, 59 to 61 for a second of gas, because a press and its release may fall on
// either side of a frame.
TEST_F(ScriptRunnerTest, CommandsAndSubjects) {
    std::vector<RunCase> cases = {
        {"click changes the text", "click DemoButton\nexpect text DemoText == \"Clicked\"\n", 0, ""},
        {"false expect names its line", "# a comment\n\nexpect text DemoText == \"Clicked\"\n", 1,
         "t.txt:3: expect text DemoText == \"Clicked\"\n  expected == \"Clicked\", actual \"Waiting\""},
        {"path and the first text under an object", "expect text Panel/DemoButton != \"x\"\n", 1, "has no text"},
        {"shown one of two of a name wins", "expect text Box == \"shown\"\nexpect text Box/Label == \"shown\"\n", 0, ""},
        {"shown and hidden", "expect shown Panel/DemoButton == true\nexpect shown Late == false\nexpect shown Missing == false\n", 0, ""},
        {"enum field by name and number", "expect field Panel Status.mode == \"Pause\"\nexpect field Panel Status.mode == 1\nexpect field Panel Status.mode != \"Fail\"\n", 0, ""},
        {"enum field shows its name", "expect field Panel Status.mode == \"Fail\"\n", 1, "actual \"Pause\" (1)"},
        {"unknown enum name", "expect field Panel Status.mode == \"Sleep\"\n", 1, "not one of the field's names"},
        {"float field compares", "expect field Panel Status.speed > 2.5\nexpect field Panel Status.speed <= 2.75\nexpect field Panel Status.speed == 2.75\n", 0, ""},
        {"unknown field lists the known", "expect field Panel Status.sped == 1\n", 1, "fields: mode, speed"},
        {"unknown component", "expect field Panel Motor.speed == 1\n", 1, "has no component Motor"},
        {"kinds must match", "expect shown Panel == 1\n", 1, "the value is true/false, not a number"},
        {"scene", "expect scene == \"Fixture\"\nexpect scene < \"G\"\n", 0, ""},
        {"played counts starts", "click DemoButton\nclick DemoButton\nexpect played click == 2\nexpect played cheer == 0\n", 0, ""},
        {"key press is one key-down", "key press S\nwait 0.5\nexpect field Panel Status.keyDowns == 1\n", 0, ""},
        {"hold gas for a second", "hold gas 1\nwait 0.5\nexpect field Panel Status.gasFrames >= 59\nexpect field Panel Status.gasFrames <= 61\n", 0, ""},
        {"press stays until release", "press gas\nwait 0.5\nrelease gas\nwait 0.5\nexpect field Panel Status.gasFrames >= 29\nexpect field Panel Status.gasFrames <= 31\n", 0, ""},
        {"touch in canvas coordinates", "touch 0 down 640 360\nwait 0.1\ntouch 0 up 640 360\nexpect field Panel Status.touches == 1\n", 0, ""},
        {"wait-until waits for the game", "wait-until shown Late == true timeout 2\nexpect field Panel Status.scaledTime >= 0.99\n", 0, ""},
        {"wait-until times out", "wait-until shown Late == true timeout 0.5\n", 1, "t.txt:1: wait-until shown Late == true timeout 0.5\n  timed out after 0.5 s: expected == true, actual false"},
        {"wait runs while paused", "click PauseButton\nwait 1\nexpect field Panel Status.scaledTime < 0.05\n", 0, ""},
        {"restart reloads the scene", "click DemoButton\nrestart\nexpect text DemoText == \"Waiting\"\nexpect scene == \"Fixture\"\n", 0, ""},
        {"quit ends the script", "quit\nexpect scene == \"Other\"\n", 0, ""},
        {"game quitting early fails", "click QuitButton\nwait 1\nexpect scene == \"Fixture\"\n", 1, "t.txt:2: wait 1\n  the game quit before this line ran"},
        {"click a missing object", "click Nothing\n", 1, "no object named \"Nothing\""},
        {"prefs written and read", "expect pref has Coins == false\npref set int Coins 5\npref set string Name \"Ann Lee\"\nexpect pref int Coins == 5\nexpect pref has Coins == true\nexpect pref string Name == \"Ann Lee\"\nexpect pref int Name == 0\n", 0, ""},
        {"a false pref expect", "pref set int Coins 5\nexpect pref int Coins > 5\n", 1, "expected > 5, actual 5"},
        {"click a thing that is not clickable", "click DemoText\n", 1, "has nothing to click"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, so it is called again here to give each case a
        // reloaded scene and cleared counts.
        SetUp();
        app::ScriptRunner r = Run(c.script);
        EXPECT_TRUE(r.Finished());
        EXPECT_EQ(r.ExitCode(), c.exitCode) << r.Message();
        // The empty fragment of a passing case is found at position 0, so one check serves both
        // kinds of case.
        EXPECT_NE(r.Message().find(c.message), std::string::npos) << r.Message();
        // A script may end with an input still held, which would otherwise reach the next case.
        input.ReleaseAll();
    }
}

TEST(ScriptParser, MalformedLinesAreNamed) {
    struct Case {
        const char* script;
        const char* error;
    };
    std::vector<Case> cases = {
        {"wait 1\njump 3\n", "2: unknown command \"jump\""},
        {"wait\n", "1: usage: wait SECONDS"},
        {"wait -1\n", "1: expected a number of seconds"},
        {"wait soon\n", "1: expected a number of seconds"},
        {"key press Banana\n", "1: unknown key \"Banana\""},
        {"key tap S\n", "1: key wants down, up or press"},
        {"press horn\n", "1: unknown input \"horn\""},
        {"hold gas\n", "1: usage: hold INPUT SECONDS"},
        {"touch x down 1 2\n", "1: touch ID must be a whole number"},
        {"touch 1 drag 1 2\n", "1: touch wants down, move or up"},
        {"expect text A = \"x\"\n", "1: unknown comparison \"=\""},
        {"expect field A B == 1\n", "1: field wants COMPONENT.FIELD"},
        {"expect scene == Demo\n", "1: expected a number, true, false or a \"quoted string\""},
        {"expect text \"A == 1\n", "1: unclosed quote"},
        {"expect colour A == 1\n", "1: unknown subject \"colour\""},
        {"expect text == 1\n", "1: a condition is SUBJECT OP VALUE"},
        {"pref set float K 1\n", "1: pref set wants int or string"},
        {"pref set int K 1.5\n", "1: pref set int wants a whole number"},
        {"expect pref long K == 1\n", "1: pref wants int, string or has"},
        {"wait-until shown X == true timeout soon\n", "1: expected a number of seconds"},
        {"\n\n  quit now\n", "3: usage: quit"},
    };
    for (auto& c : cases) {
        app::Script s;
        std::string error;
        EXPECT_FALSE(app::ParseScript(c.script, s, error)) << c.script;
        // Only the start of the message is compared, so text after it may change without breaking
        // the table.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "script: " << c.script << "error: " << error;
    }
}

// Covers the forms where splitting a line is delicate: a comment after a command, a # or a space
// inside quotes, and escaped quotes.
TEST(ScriptParser, ReadsEveryCommand) {
    const char* text =
        "# comment\n"
        "wait 0.5   # trailing comment\n"
        "wait-until text \"Score Label\" == \"10 # 20\"\n"
        "wait-until pref int Coins >= 5 timeout 3\n"
        "click Menu/Play\n"
        "key down Escape\n"
        "press handbrake\n"
        "touch 2 move 10.5 20\n"
        "pref set string Name \"A \\\"B\\\"\"\n"
        "screenshot out.png\n";
    app::Script s;
    std::string error;
    ASSERT_TRUE(app::ParseScript(text, s, error)) << error;
    // Ten lines give nine commands, because the one holding only a comment produces none.
    ASSERT_EQ(s.commands.size(), 9u);
    app::Script bom;
    // The last hex escape ends at the w, which is not a hex digit. A mark or carriage return left
    // in place would make the words "wait" and "quit" unknown.
    ASSERT_TRUE(app::ParseScript("\xEF\xBB\xBFwait 1\r\nquit\r\n", bom, error)) << error;
    EXPECT_EQ(bom.commands.size(), 2u) << "a byte-order mark and CR-LF line ends are fine";
    using K = app::ScriptCommand::Kind;
    EXPECT_EQ(s.commands[0].kind, K::Wait);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 0.5);
    EXPECT_EQ(s.commands[1].condition.subject.object, "Score Label");
    // The # is inside quotes, so it belongs to the value and starts no comment.
    EXPECT_EQ(s.commands[1].condition.value.text, "10 # 20");
    // No timeout was written, so the default is filled in by the parser. The runner can then treat
    // both forms alike.
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, app::kDefaultWaitUntilTimeout);
    EXPECT_EQ(s.commands[2].condition.subject.kind, app::Subject::Kind::PrefInt);
    EXPECT_EQ(s.commands[2].condition.op, app::CompareOp::Ge);
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 3);
    EXPECT_EQ(s.commands[3].object, "Menu/Play");
    EXPECT_EQ(s.commands[4].key, Key::Escape);
    EXPECT_EQ(s.commands[5].input, DriveControl::Handbrake);
    EXPECT_EQ(s.commands[6].touchAction, TouchAction::Move);
    EXPECT_FLOAT_EQ(s.commands[6].x, 10.5f);
    // The backslashes are dropped and the inner quotes kept, so the stored value is A "B".
    EXPECT_EQ(s.commands[7].prefValue.text, "A \"B\"");
    EXPECT_EQ(s.commands[8].path, "out.png");
}

// Script touches are given in canvas units, here the middle of 1280 by 720. On a 2560 by 720
// screen without a canvas, each axis stretches by itself: 640 * 2 = 1280 and 360 * 1 = 360. With a
// canvas both axes share one scale, sqrt(2 * 1) = 1.414, which gives about (905, 509).
TEST_F(ScriptRunnerTest, TouchesScaleFromCanvasUnitsToScreenPixels) {
    struct Case {
        int width, height;
        bool canvas;
        Vec2 expected;
    };
    // The screen canvas matches width and height half each; without one the reference stretches.
    for (auto c : std::vector<Case>{{1280, 720, false, {640, 360}}, {1920, 1080, false, {960, 540}},
                                    {1920, 1080, true, {960, 540}}, {2560, 720, false, {1280, 360}},
                                    {2560, 720, true, {640 * 1.41421356f, 360 * 1.41421356f}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.canvas ? " canvas" : ""));
        SetUp();
        Screen::SetSize(c.width, c.height);
        // Added after SetUp, because that reloads the scene and would drop a canvas made earlier.
        if (c.canvas) engine.Scenes().Active()->CreateObject("Canvas")->AddComponent<Canvas>();
        // The short wait runs a few frames so that the touch reaches Input. The script never lifts
        // it, so it can still be read afterwards.
        app::ScriptRunner r = Run("touch 0 down 640 360\nwait 0.05\n");
        EXPECT_EQ(r.ExitCode(), 0) << r.Message();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_NEAR(Input::GetTouch(0).position.x, c.expected.x, 0.01f);
        EXPECT_NEAR(Input::GetTouch(0).position.y, c.expected.y, 0.01f);
        input.ReleaseAll();
        // Two frames let the released touch be reported as ended and then disappear, so the next
        // case counts only its own.
        engine.Frame(1 / 60.f);
        engine.Frame(1 / 60.f);
    }
    // The screen size is shared state too, and the exact pixel that Status counts needs 1280 by
    // 720.
    Screen::SetSize(1280, 720);
}

// A script is a regular file under a size limit; its whole numbers span the store's int range.
TEST(ScriptParser, OnlyARegularFileOfBoundedSizeIsRead) {
    testutil::TempDir dir;
    const std::string big = dir / "big.txt";
    {
        // The inner block closes the stream, so the whole file is on disk before a runner opens
        // it.
        std::ofstream out(big);
        // Each line is 7 bytes, and the loop stops at the first total above the limit: 149797
        // lines make 1048579 bytes, 3 more than allowed.
        for (size_t n = 0; n <= app::ScriptRunner::kMaxScriptBytes; n += 7) out << "wait 1\n";
    }
    // A device such as /dev/zero never ends, so the kind of file has to be checked and not just
    // how much is read. A missing path gets the same message.
    struct Case { std::string path, message; } cases[] = {
        {dir.Path(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "missing.txt", "not a regular file"},
        {big, "larger than 1048576 bytes"},
    };
    for (auto& c : cases) {
        // This constructor reads the file itself. On failure the runner is already finished with
        // exit code 2, so a caller learns of it before the first frame.
        app::ScriptRunner runner(c.path);
        EXPECT_TRUE(runner.Finished()) << c.path;
        EXPECT_EQ(runner.ExitCode(), 2) << c.path;
        EXPECT_NE(runner.Message().find(c.message), std::string::npos) << c.path << ": " << runner.Message();
    }
    // The two ends of the 32-bit range pass and the numbers one beyond them fail. 1e10 is whole
    // but too large, so it fails as well.
    struct Number { const char* value; bool ok; } numbers[] = {
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"-2147483649", false}, {"1e10", false}};
    for (auto& n : numbers) {
        app::Script s;
        std::string error;
        EXPECT_EQ(app::ParseScript(std::string("pref set int TotalCash ") + n.value + "\n", s, error), n.ok) << n.value;
    }
}

// A screenshot is the next frame drawn: that frame runs before the lines after it (so it shows
// the moment of its own line), and a screenshot on the last line still gets its frame.
TEST_F(ScriptRunnerTest, AScreenshotGetsItsOwnFrameBeforeTheNextLine) {
    struct Case {
        const char* script;
        bool gasInThePicture;
    };
    // The pair tells a late picture from an early one. Gas is released right after the first
    // screenshot, so a frame taken too late would miss it. In the second it is released before the
    // screenshot, so a frame taken too early would still show it.
    const Case cases[] = {{"press gas\nscreenshot a.png\nrelease gas\n", true},
                          {"press gas\nwait 0.1\nrelease gas\nscreenshot a.png\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        app::Script script;
        std::string error;
        ASSERT_TRUE(app::ParseScript(c.script, script, error)) << error;
        app::ScriptRunner runner(std::move(script), "t.txt");
        bool requested = false;
        // Stands in for the real capture and only records the request. Returning true reports
        // success, so the script goes on.
        runner.screenshot = [&](const std::string&, std::string&) {
            requested = true;
            return true;
        };
        int framesAfter = 0;
        bool gasInPicture = false;
        // Plays the part of the headless runner, with the script ticked before each frame, so that
        // the test can look between the two.
        while (runner.Tick()) {
            // The counter is touched only once a picture has been requested, so the frame that
            // finds it at 0 is the first one after the request.
            const bool pictureFrame = requested && framesAfter++ == 0;
            engine.Frame(1.0f / 60.0f);
            // Read before the next Tick, which may run the release on the following line.
            if (pictureFrame) gasInPicture = Input::GetDrive(DriveControl::Gas);  // as that frame saw it
        }
        EXPECT_EQ(runner.ExitCode(), 0) << runner.Message();
        EXPECT_TRUE(requested);
        // In the second case the screenshot is the last line, so this fails if the runner finishes
        // without granting one more frame.
        EXPECT_GE(framesAfter, 1) << "the picture's frame ran before the script ended";
        EXPECT_EQ(gasInPicture, c.gasInThePicture);
        Input::ReleaseAll();
    }
}
