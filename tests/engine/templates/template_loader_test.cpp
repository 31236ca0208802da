// Templates built whole: nested objects, pieces with parameters and slots, styles, references by
// path, fields of every kind filled before wake, and faults reported with file and line.

#include "engine/templates/template_loader.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "base/log_capture.h"
#include "engine/assets/package_folder.h"
#include "engine/render/render_fixture.h"
#include "engine/templates/attribute_handlers.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

using test::PackageFolder;

// Described, so a template writes its values by name, as "Jump". Plain has no description and is
// filled from its number: "1" gives One.
enum class Pose { Idle, Run, Jump };
BOOST_DESCRIBE_ENUM(Pose, Idle, Run, Jump)
enum class Plain : int { Zero, One };

/// A value that reads itself from a template.
struct Range {
    int low = 0;
    int high = 0;
    // Both numbers must be read for success, so "2..5" gives low 2 and high 5. The view is copied
    // into a string because sscanf needs a terminating zero. The error text becomes part of the
    // reported issue.
    bool ParseTemplateField(std::string_view text, FieldContext&, std::string& error) {
        if (std::sscanf(std::string(text).c_str(), "%d..%d", &low, &high) == 2) return true;
        error = fmt::format("'{}' is not low..high", text);
        return false;
    }
};

class Caption : public Component {
public:
    // Lets a template write <Line .../>, which makes a child object and puts a Caption on it. The
    // long form, <Component type="Caption"/>, adds the component to the object around it.
    static constexpr std::string_view kTemplateShortcut = "Line";
    int size = 20;
    bool bold = false;
    glm::vec4 colour{1.0f};
    TextKey text;
    BOOST_DESCRIBE_CLASS(Caption, (), (size, bold, colour, text), (), ())
};
// Makes the class known to ComponentRegistry under its own name, the name that styles and the long
// form use.
VARNHOLT_COMPONENT(Caption);

/// Every field kind, and what it saw of them when it woke.
class Probe : public Component {
public:
    // Copies what the fields hold at this moment, so a test can tell a field filled before wake
    // from one filled later.
    void Awake() override {
        awokenWith = m_count;
        targetAtWake = static_cast<bool>(m_target);
        ++wakes;
    }
    // Shared by all probes and kept from test to test, so SetUp sets it back to 0.
    static inline int wakes = 0;
    // Starts at -1 so that a probe that never woke differs from one that woke with m_count still
    // at its default of 0.
    int awokenWith = -1;
    bool targetAtWake = false;

    bool m_flag = false;
    int m_count = 0;
    // Holds 0 to 255: "255" is accepted, while "300" must be reported as out of range and not
    // wrapped.
    std::uint8_t m_small = 0;
    std::int64_t m_big = 0;
    float m_speed = 0;
    double m_time = 0;
    std::string m_title;
    Pose m_pose = Pose::Idle;
    Plain m_plain = Plain::Zero;
    glm::vec2 m_offset{0.0f};
    glm::vec3 m_place{0.0f};
    glm::vec4 m_tint{1.0f};
    Sprite m_icon;
    Ref<GameObject> m_target;
    // The path names an object, and the reference is to the Caption on it. An object without one
    // is a fault of its own, apart from a path that leads nowhere.
    Ref<Caption> m_label;
    std::vector<int> m_steps;
    std::vector<std::string> m_tags;
    std::vector<Ref<GameObject>> m_marks;
    std::vector<glm::vec2> m_path;
    Range m_range;
    TextKey m_caption;
    Event<> m_clicked;
    // The fields stand in the list for private members, which the loader must fill as well as
    // public ones. The wake records are left out, so no template can set them. m_clicked is
    // listed, yet the registry must not offer it as a field.
    BOOST_DESCRIBE_CLASS(Probe, (), (), (),
                         (m_flag, m_count, m_small, m_big, m_speed, m_time, m_title, m_pose, m_plain, m_offset, m_place,
                          m_tint, m_icon, m_target, m_label, m_steps, m_tags, m_marks, m_path, m_range, m_caption,
                          m_clicked))
};
VARNHOLT_COMPONENT(Probe);

class Picture : public Component {
public:
    Sprite sprite;
    glm::vec4 colour{1.0f};
    BOOST_DESCRIBE_CLASS(Picture, (), (sprite, colour), (), ())
};
VARNHOLT_COMPONENT(Picture);

/// A shortcut that carries a companion, which it finds when it wakes.
class PressButton : public Component {
public:
    static constexpr std::string_view kTemplateShortcut = "Press";
    // Named by component. The loader adds these to the same object ahead of the button, and
    // attributes the button has no field for are offered to them.
    static constexpr std::array<std::string_view, 1> kTemplateCompanions = {"Picture"};
    // Relies on the companion being on the object before any wake; otherwise the pointer stays
    // null.
    void Awake() override { pictureAtWake = GetComponent<Picture>(); }
    Picture* pictureAtWake = nullptr;
    bool interactable = true;
    // Picture has a colour too, with a different default, so a test can see which of the two
    // received the attribute.
    glm::vec4 colour{0.0f};
    BOOST_DESCRIBE_CLASS(PressButton, (), (interactable, colour), (), ())
};
VARNHOLT_COMPONENT(PressButton);

/// The root of a dialog, holding references into a piece.
class Dialog : public Component {
public:
    // Keeps what the reference led to at wake, which is null if references were filled only
    // afterwards.
    void Awake() override { viewAtWake = dialogView.GetIfAlive(); }
    GameObject* viewAtWake = nullptr;
    Ref<GameObject> dialogView;
    Ref<GameObject> m_exit;
    Ref<Caption> m_levelText;
    BOOST_DESCRIBE_CLASS(Dialog, (), (dialogView, m_exit, m_levelText), (), ())
};
VARNHOLT_COMPONENT(Dialog);

// Stands in for a module's attribute: remembers the value per object.
std::map<std::string, std::string>& Rects() {
    // Built on first use, so it is ready whenever the handler needs it. It outlives each test, and
    // SetUp empties it.
    static std::map<std::string, std::string> rects;
    return rects;
}
// Registered before main runs and in force for every test here. Returning false turns the error
// text into an issue with the attribute's name in front: "box: no such anchor".
const AttributeRegistrar kRect{"box", [](GameObject& object, std::string_view value, std::string& error) {
                                   if (value == "bad") {
                                       error = "no such anchor";
                                       return false;
                                   }
                                   // The key is the full path, such as "GachaDialog/View", so an
                                   // object must have its name and its parent before its
                                   // attributes are handled.
                                   Rects()[object.Path()] = std::string(value);
                                   return true;
                               }};

// {title} is replaced by the attribute of that name on the Use, and the children of the Use take
// the place of Slot. The root's name gives way to the one on the Use, but its box stays unless the
// Use sets another.
constexpr std::string_view kWindow = R"(<Object name="Window" box="fill">
  <Line name="Title" text="{title}" style="heading"/>
  <Object name="Body">
    <Slot/>
  </Object>
  <Object name="Close"/>
</Object>)";

constexpr std::string_view kTheme = R"(<Theme>
  <Style name="heading" component="Caption" size="32" bold="true" colour="#FFE9A8FF"/>
  <Style name="small" component="Caption" size="12"/>
</Theme>)";

// The paths point at objects further down: View/Close comes from the piece itself, View/Body/Level
// from what the Use puts in the slot. They can be resolved only when the whole tree stands.
constexpr std::string_view kGacha = R"(<Object name="GachaDialog" box="fill">
  <Dialog dialogView="View" m_exit="View/Close" m_levelText="View/Body/Level"/>
  <Use template="Window" name="View" title="Gacha_UI_Title" position="1 2">
    <Line name="Level" style="heading" bold="false" box="top-left 24 -80 200 32"/>
    <Object name="Row" active="false" layer="5" tag="row" rotation="90" scale="2"/>
  </Use>
</Object>)";

class TemplateLoaderTest : public ::testing::Test {
protected:
    // The two statics are reset first because they outlast the fixture. A fatal failure in here
    // keeps the test body from running.
    void SetUp() override {
        Rects().clear();
        Probe::wakes = 0;
        folder.Write("ui/common", {{"Window.xml", PackageFolder::Bytes(kWindow)},
                                   {"Theme.xml", PackageFolder::Bytes(kTheme)},
                                   {"Icons.png", test::SolidPng(32, 32, {255, 255, 255, 255})},
                                   {"Icons.atlas.json", PackageFolder::Bytes(R"({"texture": "Icons.png",
                                      "sprites": {"Coin": {"rect": [0, 0, 8, 8]}}})")}});
        // Written with other capitals than the folder above: package names are matched without
        // regard to case.
        ASSERT_TRUE(loader.AddSharedPackage("UI/Common"));
        ASSERT_TRUE(loader.LoadTheme("ui/common", "Theme"));
    }

    /// Writes one template into the package "ui/dialogs".
    void WriteTemplate(std::string_view name, std::string_view xml) {
        folder.Write("ui/dialogs", {{fmt::format("{}.xml", name), PackageFolder::Bytes(xml)}});
        // Closing the package makes the next load open it again and see the new text. A test that
        // writes the same name many times depends on this.
        store.Close("ui/dialogs");
    }

    // The order matters: the store is built from the folder's root and the loader from the
    // application and the store. Destruction runs the other way, so the loader goes before what it
    // refers to.
    Application app;
    PackageFolder folder;
    AssetStore store{folder.root};
    TemplateLoader loader{app, store};
    std::vector<TemplateIssue> issues;
};

// Joins all issues, one to a line, so a failed check prints them all and a test can search them at
// once.
std::string Texts(const std::vector<TemplateIssue>& issues) {
    std::string all;
    for (const TemplateIssue& issue : issues) all += issue.Text() + "\n";
    return all;
}

TEST_F(TemplateLoaderTest, BuildsNestedObjectsPiecesSlotsStylesAndReferences) {
    WriteTemplate("GachaDialog", kGacha);
    GameObject* root = loader.Instantiate("UI/Dialogs", "GachaDialog", nullptr, {}, issues);
    ASSERT_TRUE(root);
    EXPECT_TRUE(issues.empty()) << Texts(issues);

    GameObject* view = root->Find("View");
    ASSERT_TRUE(view);
    // Two numbers are enough for a position; z stays 0.
    EXPECT_EQ(view->GetTransform().LocalPosition(), glm::vec3(1, 2, 0)) << "the use sets the piece root's transform";
    // Title, Body and Close. The Slot leaves no object behind, and the children of the Use count
    // under Body.
    EXPECT_EQ(view->ChildCount(), 3u);
    Caption* title = root->Find("View/Title")->GetComponent<Caption>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text.Key(), "Gacha_UI_Title") << "parameter put into the piece";
    EXPECT_EQ(title->size, 32);
    EXPECT_TRUE(title->bold);

    GameObject* level = root->Find("View/Body/Level");
    ASSERT_TRUE(level) << "the use's children go into the slot";
    Caption* levelLabel = level->GetComponent<Caption>();
    // The style gives size 32 and bold true. The line's own bold="false" is applied afterwards and
    // wins, while size, which it does not name, stays at 32.
    EXPECT_EQ(levelLabel->size, 32);
    EXPECT_FALSE(levelLabel->bold) << "own attributes come after the style";
    EXPECT_EQ(levelLabel->colour, glm::vec4(1.0f, 0xE9 / 255.0f, 0xA8 / 255.0f, 1.0f));

    GameObject* row = root->Find("View/Body/Row");
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_EQ(row->Layer(), 5);
    EXPECT_EQ(row->Tag(), "row");
    // A single rotation number turns about z, and a single scale number applies to all three axes.
    EXPECT_EQ(row->GetTransform().LocalEulerAngles(), glm::vec3(0, 0, 90));
    EXPECT_EQ(row->GetTransform().LocalScale(), glm::vec3(2));

    Dialog* dialog = root->GetComponent<Dialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialogView.GetIfAlive(), view);
    EXPECT_EQ(dialog->viewAtWake, view) << "references are filled before wake";
    EXPECT_EQ(dialog->m_exit.GetIfAlive(), root->Find("View/Close"));
    EXPECT_EQ(dialog->m_levelText.GetIfAlive(), levelLabel);

    EXPECT_EQ(Rects()["GachaDialog"], "fill");
    EXPECT_EQ(Rects()["GachaDialog/View"], "fill");
    EXPECT_EQ(Rects()["GachaDialog/View/Body/Level"], "top-left 24 -80 200 32");

    // A second instance is built from the description: its references are its own.
    GameObject* again = loader.Instantiate("ui/dialogs", "GachaDialog", nullptr, {}, issues);
    ASSERT_TRUE(again);
    // The path is resolved again inside the new tree. A reference copied from the first instance
    // would lead to the first View.
    EXPECT_EQ(again->GetComponent<Dialog>()->dialogView.GetIfAlive(), again->Find("View"));
}

TEST_F(TemplateLoaderTest, FillsFieldsOfEveryKindBeforeWake) {
    WriteTemplate("Fields", R"(<Object name="Root">
  <Probe m_flag="true" m_count="-7" m_small="255" m_big="9000000000" m_speed="1.5" m_time="86400.25"
         m_title="{who} says hi" m_pose="Jump" m_plain="1" m_offset="3 4" m_place="1,2,3" m_tint="#10203040"
         m_icon="Coin" m_target="A/B" m_label="Tag" m_steps="1 2 3" m_tags="x, y z, w" m_marks="A, A/B, ."
         m_path="0 0, 1 1" m_range="2..5" m_caption="Probe_Caption"/>
  <Object name="A"><Object name="B"><Component type="Caption" size="9"/></Object></Object>
  <Line name="Tag"/>
</Object>)");
    // The parameters fill {who} in the root template, in the same way as a Use fills a piece.
    GameObject* root = loader.Instantiate("ui/dialogs", "Fields", nullptr, {{"who", "Ann"}}, issues);
    ASSERT_TRUE(root);
    EXPECT_TRUE(issues.empty()) << Texts(issues);
    Probe& probe = *root->GetComponent<Probe>();
    EXPECT_EQ(probe.awokenWith, -7);
    EXPECT_TRUE(probe.targetAtWake);
    EXPECT_TRUE(probe.m_flag);
    EXPECT_EQ(probe.m_small, 255);
    // Too large for 32 bits, so the value has to be read at the field's full width.
    EXPECT_EQ(probe.m_big, 9000000000);
    EXPECT_EQ(probe.m_speed, 1.5f);
    EXPECT_EQ(probe.m_time, 86400.25);
    EXPECT_EQ(probe.m_title, "Ann says hi");
    EXPECT_EQ(probe.m_pose, Pose::Jump);
    EXPECT_EQ(probe.m_plain, Plain::One);
    EXPECT_EQ(probe.m_offset, glm::vec2(3, 4));
    EXPECT_EQ(probe.m_place, glm::vec3(1, 2, 3));
    EXPECT_EQ(probe.m_tint, glm::vec4(0x10, 0x20, 0x30, 0x40) / 255.0f);
    EXPECT_TRUE(probe.m_icon);
    // The width comes from the Coin entry of the atlas in the shared package, not from the 32
    // pixel image around it.
    EXPECT_EQ(probe.m_icon.rect.w, 8);
    EXPECT_EQ(probe.m_target.GetIfAlive(), root->Find("A/B"));
    EXPECT_EQ(probe.m_label.GetIfAlive(), root->Find("Tag")->GetComponent<Caption>());
    EXPECT_EQ(probe.m_steps, (std::vector<int>{1, 2, 3}));
    // Text lists are split at commas and trimmed at the ends, so the blank inside "y z" survives.
    // The list of numbers above needs blanks only.
    EXPECT_EQ(probe.m_tags, (std::vector<std::string>{"x", "y z", "w"}));
    ASSERT_EQ(probe.m_marks.size(), 3u);
    EXPECT_EQ(probe.m_marks[0].GetIfAlive(), root->Find("A"));
    // A lone "." stands for the object carrying the probe, which here is the root.
    EXPECT_EQ(probe.m_marks[2].GetIfAlive(), root);
    // Commas part the points, because blanks already part x from y.
    EXPECT_EQ(probe.m_path, (std::vector<glm::vec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(probe.m_range.high, 5);
    EXPECT_EQ(probe.m_caption.Resolve(), "Probe_Caption") << "without a text source the key shows";
    EXPECT_EQ(root->Find("A/B")->GetComponent<Caption>()->size, 9);
    EXPECT_FALSE(ComponentRegistry::Instance().Find("Probe")->Field("m_clicked")) << "events are code, not fields";
}

TEST_F(TemplateLoaderTest, ReportsEveryFaultWithFileAndLine) {
    struct Case {
        const char* xml;
        int line;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"<Object>\n  <Nothing/>\n</Object>", 2, "unknown component 'Nothing'"},
        {"<Object>\n\n  <Probe m_none=\"1\"/>\n</Object>", 3, "component Probe has no field 'm_none'"},
        {"<Object>\n  <Probe m_target=\"A/Missing\"/>\n  <Object name=\"A\"/>\n</Object>", 2, "no object 'A/Missing'"},
        {"<Object>\n  <Probe m_label=\"A\"/>\n  <Object name=\"A\"/>\n</Object>", 2, "no component"},
        {"<Object>\n  <Probe m_icon=\"Ghost\"/>\n</Object>", 2, "unknown sprite 'Ghost'"},
        {"<Object>\n  <Line style=\"shouting\"/>\n</Object>", 2, "unknown style 'shouting'"},
        {"<Object>\n  <Use template=\"Door\"/>\n</Object>", 2, "unknown template 'Door'"},
        {"<Object>\n  <Probe m_small=\"300\"/>\n</Object>", 2, "out of range"},
        {"<Object>\n  <Probe m_pose=\"Fly\"/>\n</Object>", 2, "'Fly'"},
        {"<Object wide=\"1\"/>", 1, "unknown object attribute 'wide'"},
        {"<Object>\n  <Object box=\"bad\"/>\n</Object>", 2, "box: no such anchor"},
        {"<Object>\n <Object>\n  <Probe>\n</Object>", 4, "malformed XML"},
        {"<Wrong/>", 1, "not <Wrong>"},
    };
    for (const Case& c : cases) {
        WriteTemplate("Faulty", c.xml);
        std::vector<TemplateIssue> found = loader.Check("ui/dialogs", "Faulty");
        ASSERT_FALSE(found.empty()) << c.xml;
        std::string text = Texts(found);
        // Searches the joined text, so a case passes even if its template raises further issues.
        EXPECT_NE(text.find(fmt::format("Faulty.xml:{}:", c.line)), std::string::npos) << c.xml << "\n" << text;
        EXPECT_NE(text.find(c.mentions), std::string::npos) << c.xml << "\n" << text;
    }
}

TEST_F(TemplateLoaderTest, CheckCollectsEveryFaultAndWakesNothing) {
    WriteTemplate("Faulty", R"(<Object name="Root">
  <Probe m_count="x" m_target="Nowhere" m_icon="Ghost"/>
  <Nothing/>
  <Line name="T" style="nope" size="big" text="Missing_Key"/>
</Object>)");
    // A text source is needed for the last fault: without one, every key counts as known and
    // Missing_Key would pass.
    SetTextSource([](std::string_view key) -> std::optional<std::string> {
        if (key == "Known") return "known text";
        return std::nullopt;
    });
    std::vector<TemplateIssue> found = loader.Check("ui/dialogs", "Faulty");
    // Taken away before the checks, so the source is gone whatever they find.
    SetTextSource(nullptr);
    std::string text = Texts(found);
    // Three from the Probe (count, target, icon), one for the unknown component, and three from
    // the Line (style, size, text key). One bad attribute must not hide the next.
    EXPECT_EQ(found.size(), 7u) << text;
    for (const char* mention : {"Probe.m_count", "'Nowhere'", "'Ghost'", "'Nothing'", "'nope'", "Caption.size",
                                "unknown string key 'Missing_Key'"})
        EXPECT_NE(text.find(mention), std::string::npos) << mention << "\n" << text;
    EXPECT_EQ(Probe::wakes, 0);
}

TEST_F(TemplateLoaderTest, AMissingOrMalformedTemplateBuildsNothingAndIsLogged) {
    LogCapture log;
    // Called without a list for issues, the loader writes its faults to the log, where LogCapture
    // collects them.
    EXPECT_FALSE(loader.Instantiate("ui/nowhere", "Dialog"));
    WriteTemplate("Torn", "<Object><Probe></Object>");
    EXPECT_FALSE(loader.Instantiate("ui/dialogs", "Torn"));
    EXPECT_FALSE(loader.Instantiate("ui/dialogs", "Absent"));
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("ui/nowhere"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("Torn.xml:1"), std::string::npos) << log.errors[1];
    EXPECT_NE(log.errors[2].find("asset 'Absent'"), std::string::npos) << log.errors[2];
    // The torn template must leave no half-built objects in the application.
    EXPECT_EQ(app.ObjectCount(), 0u);
}

TEST_F(TemplateLoaderTest, AShortcutCarriesItsCompanionsAndSharesOutTheAttributes) {
    WriteTemplate("Buttons", R"(<Object>
  <Press name="Close" interactable="false" sprite="Coin" colour="#FF0000"/>
  <Press name="Odd" nothing="1"/>
</Object>)");
    GameObject* root = loader.Instantiate("ui/dialogs", "Buttons", nullptr, {}, issues);
    ASSERT_TRUE(root);
    ASSERT_EQ(issues.size(), 1u) << Texts(issues);
    // The attribute fits neither PressButton nor its companion, and the message names the
    // shortcut's own component. The object is still built, for a fault in one attribute does not
    // stop the rest.
    EXPECT_EQ(issues[0].Text(), "ui/dialogs/Buttons.xml:3: component PressButton has no field 'nothing'");
    GameObject* close = root->Find("Close");
    PressButton* button = close->GetComponent<PressButton>();
    Picture* picture = close->GetComponent<Picture>();
    ASSERT_TRUE(button && picture);
    EXPECT_EQ(close->Components().front().get(), picture) << "companions come first";
    EXPECT_EQ(button->pictureAtWake, picture);
    EXPECT_FALSE(button->interactable);
    // PressButton has no sprite field, so the attribute went on to the Picture.
    EXPECT_TRUE(picture->sprite);
    // Both components have a colour, but only the first one asked takes it, and the Picture keeps
    // its white. Six hex digits leave alpha at 1.
    EXPECT_EQ(button->colour, glm::vec4(1, 0, 0, 1)) << "the shortcut's own field is asked first";
    EXPECT_EQ(picture->colour, glm::vec4(1.0f));
}

TEST_F(TemplateLoaderTest, ThemeFaultsAreReportedWithTheirLines) {
    folder.Write("ui/themes", {{"Bad.xml", PackageFolder::Bytes(R"(<Theme>
  <Style name="a" component="Ghost"/>
  <Style name="b" component="Caption" sise="3"/>
  <Style component="Caption"/>
  <Colour/>
</Theme>)")}});
    std::vector<TemplateIssue> found;
    // Loading succeeds in spite of the faults: they are collected, and what can be used of the
    // theme is kept.
    EXPECT_TRUE(loader.LoadTheme("ui/themes", "Bad", found));
    ASSERT_EQ(found.size(), 4u) << Texts(found);
    EXPECT_EQ(found[0].Text(), "ui/themes/Bad.xml:2: style 'a': unknown component 'Ghost'");
    EXPECT_EQ(found[1].Text(), "ui/themes/Bad.xml:3: style 'b': component Caption has no field 'sise'");
    // A style without a name, and after it an element that is not a Style.
    EXPECT_EQ(found[2].line, 4);
    EXPECT_EQ(found[3].line, 5);
    // Style b stays in the theme although its misspelt field was reported.
    EXPECT_TRUE(loader.GetTheme().Find("b"));
    // Names come without their extension and in sorted order, since Window was written before
    // Theme. The image and the atlas are filtered out.
    EXPECT_EQ(store.Find("ui/common")->AssetNames(".xml"), (std::vector<std::string>{"Theme", "Window"}));
}

TEST_F(TemplateLoaderTest, APieceThatUsesItselfStops) {
    folder.Write(
        "ui/dialogs",
        {{"Loop.xml", PackageFolder::Bytes("<Object><Use template=\"Ring\"/><Use template=\"Ring\"/></Object>")},
         {"Ring.xml", PackageFolder::Bytes("<Object><Use template=\"Loop\"/></Object>")}});
    std::vector<TemplateIssue> found = loader.Check("ui/dialogs", "Loop");
    // Loop uses Ring twice, and following each use leads back to Loop, which gives one fault
    // apiece. The fault is placed in Ring.xml, where the circle closes, and expansion ends there.
    ASSERT_EQ(found.size(), 2u) << Texts(found);
    EXPECT_EQ(found[0].Text(), "ui/dialogs/Ring.xml:1: piece 'Loop' uses itself");
}

TEST(TextKeys, ResolveThroughTheGamesSourceOrShowAsTheyAre) {
    TextKey key("Gacha_UI_Title");
    {
        // The inner scope ends this application's life before the next one is made, which is what
        // the last checks depend on.
        Application app;
        EXPECT_EQ(key.Resolve(), "Gacha_UI_Title");
        // With no source there is nothing to check against, so any key counts as known.
        EXPECT_TRUE(IsKnownTextKey("anything"));
        SetTextSource([](std::string_view k) -> std::optional<std::string> {
            if (k == "Gacha_UI_Title") return "Summon";
            return std::nullopt;
        });
        EXPECT_EQ(key.Resolve(), "Summon");
        // A key the source does not have is shown as it stands, yet it is reported as unknown.
        EXPECT_EQ(ResolveText("Other"), "Other");
        EXPECT_FALSE(IsKnownTextKey("Other"));
    }
    Application fresh;
    EXPECT_FALSE(HasTextSource()) << "the source belongs to the application that was given it";
    EXPECT_EQ(key.Resolve(), "Gacha_UI_Title");
}

}  // namespace
}  // namespace engine
