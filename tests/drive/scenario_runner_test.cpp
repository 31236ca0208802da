// Playing scenarios against a small scene: a button that shows a label, one under a cover, one that logs an error.

#include <gtest/gtest.h>

#include <fstream>

#include "base/log.h"
#include "drive/drive_hooks.h"
#include "drive/scenario_runner.h"
#include "drive/scene_registry.h"
#include "engine/core/application.h"
#include "engine/host/host.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt::Drive {
namespace {

/// Shows the result label when the button is tapped; the failing button logs an error.
class TapScene : public engine::Component {
public:
    // Set by BuildTapScene alone. The other scenes add a TapScene just for OnFail or to own a
    // click handler, so OnTap must not be wired up there while this is empty.
    engine::Ref<engine::GameObject> result;
    void OnTap() {
        result->SetActive(true);
        result->GetComponent<engine::Label>()->SetText("Tapped");
    }
    // The runner turns an error in the log into a failure of the running command, unless the
    // script has allowed its text, as with "allow boom".
    void OnFail() { base::Error("boom from the failing button"); }
};

// Places the box from the middle of its parent, so positions in these scenes are offsets from a
// centre: {-400, 0} lies 400 units to one side of it.
engine::GameObject& Box(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

void BuildTapScene(SceneContext& context) {
    engine::Application& app = context.host.App();
    engine::GameObject& root = app.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    auto& scene = root.AddComponent<TapScene>();
    // A backdrop that takes the pointer, so that labels on it count as uncovered.
    engine::GameObject& back = root.CreateChild("Back");
    back.AddComponent<engine::UIRect>().Fill();
    back.AddComponent<engine::Image>().SetColour({0.1f, 0.1f, 0.1f, 1});

    engine::GameObject& tap = Box(back, "Tap", {0, 100}, {240, 80});
    tap.AddComponent<engine::Image>();
    tap.AddComponent<engine::Button>().onClick.Add(&scene, &TapScene::OnTap);

    engine::GameObject& fail = Box(back, "Fail", {0, -100}, {240, 80});
    fail.AddComponent<engine::Image>();
    fail.AddComponent<engine::Button>().onClick.Add(&scene, &TapScene::OnFail);

    engine::GameObject& covered = Box(back, "Covered", {-400, 0}, {200, 80});
    covered.AddComponent<engine::Image>();
    covered.AddComponent<engine::Button>();
    // Shares its centre with Covered and is larger: it spans -550 to -250 across, while the button
    // spans -500 to -300, so no point of the button is left free. Tapping Covered must therefore
    // fail.
    Box(back, "Cover", {-400, 0}, {300, 200}).AddComponent<engine::Image>().SetColour({0.2f, 0.2f, 0.3f, 1});

    engine::GameObject& title = Box(back, "Title", {0, 300}, {600, 80});
    // The underscore matters: the last test installs a hook that takes such text for a string key.
    // With no hook set, this label passes.
    title.AddComponent<engine::Label>().SetText("Title_Key");

    engine::GameObject& result = Box(back, "Result", {0, 0}, {600, 80});
    result.AddComponent<engine::Label>().SetText("");
    // Starts hidden, so that "gone Result" holds before the tap and "tap Result" fails as hidden.
    // OnTap works on it through the Ref set below.
    result.SetActive(false);
    scene.result = engine::Ref<engine::GameObject>(&result);
}

const SceneRegistration kTapScene{"tap-test", &BuildTapScene};

void BuildOverflowScene(SceneContext& context) {
    engine::GameObject& root = context.host.App().CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    // A text of 28 characters in a box of 40 by 20. The scene command itself must report the
    // overflow, with no tap needed.
    Box(root, "Cramped", {0, 0}, {40, 20}).AddComponent<engine::Label>().SetText("This text cannot fit in here");
}

const SceneRegistration kOverflowScene{"overflow-test", &BuildOverflowScene};

/// A button whose click throws, which the engine catches and logs.
void BuildThrowScene(SceneContext& context) {
    engine::GameObject& root = context.host.App().CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    auto& scene = root.AddComponent<TapScene>();
    engine::GameObject& button = Box(root, "Throw", {0, 0}, {240, 80});
    button.AddComponent<engine::Image>();
    // TapScene is here just as the component the handler belongs to; none of its own methods is
    // wired up.
    button.AddComponent<engine::Button>().onClick.Add(scene, [] { throw std::runtime_error("boom"); });
}

const SceneRegistration kThrowScene{"throw-test", &BuildThrowScene};

/// The quit question's exit button over most of the screen, which logs when pressed, beside a small button.
void BuildQuitScene(SceneContext& context) {
    engine::GameObject& root = context.host.App().CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    auto& scene = root.AddComponent<TapScene>();
    engine::GameObject& frame = Box(Box(root, "ExitGameDialog", {0, 0}, {1280, 720}), "Frame", {0, 0}, {1200, 700});
    // Exit takes 1100 by 600 of a 1280 by 720 area, about 72%, so random presses would soon hit it
    // if the monkey did not keep off.
    engine::GameObject& exit = Box(frame, "Exit", {0, 0}, {1100, 600});
    exit.AddComponent<engine::Image>();
    // Uses OnFail so that a press leaves an error in the log, which fails a run that allows no
    // errors.
    exit.AddComponent<engine::Button>().onClick.Add(&scene, &TapScene::OnFail);
    Box(exit, "Label", {0, 0}, {200, 40}).AddComponent<engine::Label>().SetText("Exit");
    // Spans 570 to 630 across and 310 to 350 upright, clear of the exit button, which ends at 550
    // and 300. The monkey thus has something it may press.
    engine::GameObject& other = Box(root, "Other", {600, 330}, {60, 40});
    other.AddComponent<engine::Image>();
    other.AddComponent<engine::Button>();
}

const SceneRegistration kQuitScene{"quit-test", &BuildQuitScene};

// A back action that only puts itself back: the panel it belongs to can never be left. A plain function,
// since a closure that held itself would never be freed.
void PushStuckAction() { AOSBackBtnManager::Instance()->EnterBackBtnAction(&PushStuckAction); }

/// The game's back key over a main screen whose quit question shows when nothing is open; "Open" opens a panel
/// that pushes its close, "Stuck" one that swallows every back key by pushing itself again. With `noQuestion`,
/// the back key with nothing open shows nothing at all.
void BuildBackScene(SceneContext& context, bool noQuestion) {
    engine::GameObject& root = context.host.App().CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    auto& scene = root.AddComponent<TapScene>();
    Box(root, "Back", {0, 0}, {1280, 720}).AddComponent<engine::Image>().SetColour({0.1f, 0.1f, 0.1f, 1});
    // The inner Box call makes the dialog and the outer one its frame, so this variable is the
    // frame and the dialog is its parent. Showing and hiding must go through the parent.
    engine::GameObject& question = Box(Box(root, "ExitGameDialog", {0, 0}, {400, 200}), "Frame", {0, 0}, {400, 200});
    question.AddComponent<engine::Image>();
    question.Parent()->SetActive(false);
    engine::GameObject& panel = Box(root, "Panel", {0, -250}, {300, 100});
    panel.AddComponent<engine::Image>();
    panel.SetActive(false);
    engine::Ref<AOSBackBtnManager> back = AOSBackBtnManager::Instance();
    back->Initialize();
    // The handlers run long after this function has returned, so they keep these Refs by value and
    // do not capture the local references.
    engine::Ref<engine::GameObject> shownQuestion(question.Parent()), shownPanel(&panel);
    // Without these two hooks a back key on the main screen has no visible effect, and the monkey
    // cannot tell that it has come home.
    if (!noQuestion) {
        back->showExitGameDialog = [shownQuestion] { shownQuestion->SetActive(true); };
        back->hideExitGameDialog = [shownQuestion] { shownQuestion->SetActive(false); };
    }
    // Capturing by reference is fine for this helper, since it is called just below and never
    // stored. The click handlers it is given outlive the function and must capture by value.
    auto button = [&](const char* name, float x, std::function<void()> click) {
        engine::GameObject& object = Box(root, name, {x, 250}, {200, 80});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>().onClick.Add(scene, std::move(click));
    };
    button("Open", -200, [shownPanel] {
        shownPanel->SetActive(true);
        // The pushed action is what the next back key runs: it hides the panel and does not push
        // itself again, so one key leads back to the main screen.
        AOSBackBtnManager::Instance()->EnterBackBtnAction([shownPanel] { shownPanel->SetActive(false); });
    });
    button("Stuck", 200, [shownPanel] {
        shownPanel->SetActive(true);
        // Each back key takes this action and the action pushes itself again, so there is always
        // one waiting and the quit question is never reached.
        PushStuckAction();
    });
}

// The registry takes a builder with the context as its one argument, so small lambdas fix the
// second argument and give two scenes from one function.
const SceneRegistration kBackScene{"back-test", [](SceneContext& context) { BuildBackScene(context, false); }};
const SceneRegistration kNoQuestionScene{"no-question-test",
                                         [](SceneContext& context) { BuildBackScene(context, true); }};

// Gives each test a temporary folder of its own. Play writes a script there as main.play, reads it
// back and runs it, which is why expected failures name main.play and a line.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-run-test-XXXXXX").string();
        // mkdtemp replaces the six X letters in place, so the pattern has to be a writable string,
        // and it holds the real folder name afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_dir = pattern;
    }
    void TearDown() override {
        // The hooks are shared by all tests in the process. Left in place, the key check would
        // make every later script on the tap scene fail at its title.
        Hooks().isStringKey = nullptr;
        std::error_code ec;
        // With an error code this call reports trouble instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::filesystem::remove_all(m_dir, ec);
    }

    // May be called several times in one test; each call overwrites main.play and uses a new
    // runner. A script that cannot be read fails the test and yields a default result, so the
    // caller still gets something to inspect.
    RunResult Play(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before ReadScenario opens it.
        std::ofstream(m_dir / "main.play") << text;
        std::string error;
        auto scenario = ReadScenario(m_dir / "main.play", error);
        EXPECT_TRUE(scenario) << error;
        if (!scenario) return {};
        RunOptions options;
        options.shots = m_dir / "shots";
        return ScenarioRunner(options).Run(*scenario);
    }

    std::filesystem::path m_dir;
};

// "gone Result" stands in the script twice. The first checks the fresh scene; the second, after
// the label was shown, passes only if "away" has built the scene anew.
TEST_F(ScenarioRunnerTest, TapShowsTheLabelAndTheGameStartsAgainAfterAway) {
    RunResult result = Play(
        "scene tap-test\n"
        "gone Result\n"
        "tap Back/Tap\n"
        "until Result 1\n"
        "expect Result Tapped\n"
        "hold Tap 0.5\n"
        "drag Tap 40 -20\n"
        "key escape\n"
        "type hello\n"
        "window 1600x900\n"
        "shot tapped.png\n"
        "away 3600\n"
        "gone Result\n"
        "dump\n");
    EXPECT_TRUE(result.Ok()) << result.failure;
    // Every line of the script counts as a command, "scene" and "dump" included, which makes 14.
    EXPECT_EQ(result.Summary(), "scenario: 14 commands passed, 0 failed");
    EXPECT_TRUE(std::filesystem::is_regular_file(m_dir / "shots" / "tapped.png"));
}

TEST_F(ScenarioRunnerTest, EmptySceneWaitsAndTheMonkeyPlaysOnTheTestScene) {
    // With no scene line the runner plays on an empty scene, so waiting must work there too.
    RunResult empty = Play("wait 2\n");
    EXPECT_TRUE(empty.Ok()) << empty.failure;
    // The monkey may well press Fail, which logs an error, so the script allows that text first.
    // The three commands passed are scene, allow and monkey.
    RunResult monkey = Play("scene tap-test\nallow boom\nmonkey 40 7\n");
    EXPECT_TRUE(monkey.Ok()) << monkey.failure;
    EXPECT_EQ(monkey.passed, 3);
}

TEST_F(ScenarioRunnerTest, ACaughtExceptionFailsWhateverIsAllowedAndTheMonkeyNeverQuits) {
    // The exception carries the very text that is allowed, yet the run must fail: allow covers
    // logged errors, not exceptions caught by the engine.
    RunResult thrown = Play("scene throw-test\nallow boom\ntap Throw\n");
    EXPECT_FALSE(thrown.Ok());
    EXPECT_NE(thrown.failure.find("main.play:3: tap Throw: a caught exception: "), std::string::npos) << thrown.failure;
    EXPECT_NE(thrown.failure.find("boom"), std::string::npos) << thrown.failure;
    // A caught exception counts once: the next run starts clean.
    EXPECT_TRUE(Play("scene throw-test\nwait 0.5\n").Ok());

    // Any press of the exit button logs an error that is not allowed.
    RunResult monkey = Play("scene quit-test\nmonkey 300 5\n");
    EXPECT_TRUE(monkey.Ok()) << monkey.failure;
    // The counterpart of the run above: a plain tap on Exit does fail, so the monkey's pass means
    // it kept away from the button and not that presses go unnoticed.
    EXPECT_FALSE(Play("scene quit-test\ntap Exit\n").Ok());
}

TEST_F(ScenarioRunnerTest, TheMonkeyEndsWhereTheBackKeyLeadsHome) {
    // Open panels close by the back key, and the quit question shows and closes again.
    EXPECT_TRUE(Play("scene back-test\ntap Open\nmonkey 0 1\n").Ok());
    // Zero inputs leave only the closing check, in which the runner presses the back key until it
    // is home. Here each press is swallowed, so it gives up after 25.
    RunResult stuck = Play("scene back-test\ntap Stuck\nmonkey 0 1\n");
    EXPECT_NE(stuck.failure.find("after the last input: 25 back keys did not lead to the main screen"),
              std::string::npos)
        << stuck.failure;
    // Nothing is open here, but no question ever appears either, so the runner still cannot see
    // that it has reached the main screen.
    RunResult silent = Play("scene no-question-test\nmonkey 0 1\n");
    EXPECT_NE(silent.failure.find("did not lead to the main screen"), std::string::npos) << silent.failure;
}

TEST_F(ScenarioRunnerTest, FailsNamingTheLineAndTheReason) {
    // The place and the reason are searched for separately, so the wording between them may change
    // without breaking the table.
    struct Case {
        std::string script;
        std::string where;
        std::string why;
    };
    for (const Case& c : std::vector<Case>{
             {"scene tap-test\ntap Nowhere\n", "main.play:2: tap Nowhere", "no object's path ends in Nowhere"},
             {"scene tap-test\n\ntap Covered\n", "main.play:3: tap Covered", "Covered is covered"},
             {"scene tap-test\ntap Result\n", "main.play:2:", "Result is hidden"},
             {"scene tap-test\nwait 0.1\ntap Fail\n", "main.play:3: tap Fail", "error in the log: boom"},
             {"scene tap-test\ntap Tap\nexpect Result Wrong\n", "main.play:3:", "shows \"Tapped\", not \"Wrong\""},
             {"scene tap-test\nuntil Result 0.5\n", "main.play:2:", "did not show within 0.5 s"},
             {"wait 1\nscene overflow-test\n", "main.play:2:", "label UI/Cramped overflows its box"},
             {"scene nothing\n", "main.play:1:", "no scene is called nothing"},
             {"wait 1\nfly away\n", "main.play:2:", "unknown command fly"},
             {"wait 1\n\ntap\n", "main.play:3: tap", "wants tap PATH"},
             // The checks of the game's state, on a page that has none of it.
             {"scene tap-test\ntap Tap\nnote Result\n", "main.play:3:", "shows \"Tapped\", which is no figure"},
             {"scene tap-test\nrises Result\n", "main.play:2:", "Result was not noted before"},
             {"scene tap-test\nbackkeys 2\n", "main.play:2:", "the back key has 0 panels to close, not 2"},
             {"scene tap-test\nbackkeys -1\n", "main.play:2:", "COUNT must be a whole number"},
             {"scene tap-test\nwallet 201 0\n", "main.play:2:", "the game has no player yet"},
             {"scene tap-test\nsword 1110\n", "main.play:2:", "the game has no equipment yet"},
             {"scene tap-test\ncheat-item 201 lots\n", "main.play:2:", "ID and AMOUNT must be numbers"},
             // The pace player, with no farm to play: a stretch that ends without its stage, or without a lost
             // boss for the one who spends nothing, fails.
             {"scene tap-test\npace walk\n", "main.play:2:", "wants pace draw, or pace spend|save STAGE SECONDS"},
             {"scene tap-test\npace spend ten 60\n", "main.play:2:", "STAGE and SECONDS must be numbers above 0"},
             {"scene tap-test\npace draw\n", "main.play:2:", "the game has no priced draw"},
             {"scene tap-test\npace spend 1 1\n", "main.play:2:", "stage 1 was not cleared within 0:01 (stage 0 was)"},
             {"scene tap-test\npace save 10 1\n", "main.play:2:", "spends nothing lost no boss fight in 0:01"},
         }) {
        RunResult result = Play(c.script);
        EXPECT_FALSE(result.Ok()) << c.script;
        EXPECT_NE(result.failure.find(c.where), std::string::npos) << result.failure;
        EXPECT_NE(result.failure.find(c.why), std::string::npos) << result.failure;
        // "1 failed" has 8 characters, so its first occurrence must start 8 before the end: the
        // summary closes with it.
        EXPECT_EQ(result.Summary().find("1 failed"), result.Summary().size() - 8) << result.Summary();
    }
}

TEST_F(ScenarioRunnerTest, AllowPermitsAnErrorAndTheStringKeyHookCatchesKeys) {
    EXPECT_TRUE(Play("scene tap-test\nallow boom\ntap Fail\n").Ok());

    Hooks().isStringKey = [](std::string_view text) { return text.find('_') != std::string_view::npos; };
    RunResult result = Play("scene tap-test\n");
    EXPECT_NE(result.failure.find("main.play:1:"), std::string::npos) << result.failure;
    EXPECT_NE(result.failure.find("string key Title_Key"), std::string::npos) << result.failure;
}

}  // namespace
}  // namespace Varnholt::Drive
