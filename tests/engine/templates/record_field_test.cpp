// Described records as component fields: dotted attributes for single records, `<Item>` elements for
// lists of them (nested), references inside them filled late, and faults with file and line.

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "engine/assets/package_folder.h"
#include "engine/motion/curve.h"
#include "engine/render/render_fixture.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace engine {
namespace {

using test::PackageFolder;

// Described below so that an attribute can give the enumerator's name as text, as in "Bottom", and
// any other word is refused.
enum class Side { Left, Right, Top, Bottom };
BOOST_DESCRIBE_ENUM(Side, Left, Right, Top, Bottom)

struct PartAnimation {
    float m_Duration = 0.0f;
    Curve m_Ease;
    glm::vec2 m_From{0.0f};
    Side m_Side = Side::Left;
};
// The described names become the last part of the dotted attribute, so renaming a member here also
// changes what the XML must say.
BOOST_DESCRIBE_STRUCT(PartAnimation, (), (m_Duration, m_Ease, m_From, m_Side))

struct DialogAnimation {
    // Two records of the same type side by side: only the full dotted path tells their members
    // apart, which is why faults have to quote all of it.
    PartAnimation m_FadeAni;
    PartAnimation m_MoveAni;
    bool m_Enabled = true;
};
BOOST_DESCRIBE_STRUCT(DialogAnimation, (), (m_FadeAni, m_MoveAni, m_Enabled))

struct Badge {
    std::string Kind;
    // May stay empty, as for the "sale" badge below, which gives no target.
    Ref<GameObject> Target;
};
BOOST_DESCRIBE_STRUCT(Badge, (), (Kind, Target))

struct TabEntry {
    std::string ButtonID;
    // Can name an object that stands later in the file, so it is filled only after the tree has
    // been built.
    Ref<GameObject> ChangeTabBtn;
    Sprite Icon;
    // A list inside a list item, which makes the loader go down a second level of <Item> elements.
    std::vector<Badge> Badges;
};
BOOST_DESCRIBE_STRUCT(TabEntry, (), (ButtonID, ChangeTabBtn, Icon, Badges))

class AnimatedDialog : public Component {
public:
    // Takes down whether the first entry's reference was already filled at this moment, since a
    // look after loading could not tell. The empty test comes first because it guards the index.
    void Awake() override { firstButtonAtWake = !m_pageTransform.empty() && m_pageTransform[0].ChangeTabBtn; }
    bool firstButtonAtWake = false;

    DialogAnimation m_InAnimation;
    std::vector<TabEntry> m_pageTransform;
    BOOST_DESCRIBE_CLASS(AnimatedDialog, (), (), (), (m_InAnimation, m_pageTransform))
};
VARNHOLT_COMPONENT(AnimatedDialog);

/// A shortcut whose element holds a list of the component it carries.
class TabStrip : public Component {
public:
    // Lets <TabStrip name="Strip"> stand where an <Object> would: it makes an object of that name
    // that carries this component.
    static constexpr std::string_view kTemplateShortcut = "TabStrip";
    std::vector<TabEntry> tabs;
    BOOST_DESCRIBE_CLASS(TabStrip, (), (tabs), (), ())
};
VARNHOLT_COMPONENT(TabStrip);

std::string Texts(const std::vector<TemplateIssue>& issues) {
    std::string all;
    for (const TemplateIssue& issue : issues) all += issue.Text() + "\n";
    return all;
}

class RecordFieldTest : public ::testing::Test {
protected:
    // The two sprites differ in width, 8 for Bag and 4 for Sword, so the width alone shows which
    // icon was found. Closing the store afterwards makes it read the files just written.
    void Write(std::string_view xml) {
        folder.Write("ui/records", {{"Dialog.xml", PackageFolder::Bytes(xml)},
                                    {"Icons.png", test::SolidPng(32, 32, {255, 255, 255, 255})},
                                    {"Icons.atlas.json", PackageFolder::Bytes(R"({"texture": "Icons.png",
                         "sprites": {"Bag": {"rect": [0, 0, 8, 8]}, "Sword": {"rect": [8, 0, 4, 4]}}})")}});
        store.Close("ui/records");
    }

    Application app;
    PackageFolder folder;
    AssetStore store{folder.root};
    // Declared after the application and the store because it is constructed from both.
    TemplateLoader loader{app, store};
    std::vector<TemplateIssue> issues;
};

// Uses both ways of filling records in one component: dotted attributes reach the members of
// m_InAnimation, and a child element named after the field holds the items of m_pageTransform. The
// dialog stands before the "Tabs" objects it refers to, so its references cannot be resolved while
// its own element is being read.
TEST_F(RecordFieldTest, DottedAttributesAndNestedItemListsFillRecords) {
    Write(R"(<Object name="Root">
  <AnimatedDialog m_InAnimation.m_FadeAni.m_Duration="0.2" m_InAnimation.m_FadeAni.m_Ease="0 0; 1 1"
                  m_InAnimation.m_MoveAni.m_From="0 -40" m_InAnimation.m_MoveAni.m_Side="Bottom"
                  m_InAnimation.m_Enabled="false">
    <m_pageTransform>
      <Item ButtonID="Equip" ChangeTabBtn="Tabs/Equip" Icon="Sword">
        <Badges><Item Kind="new" Target="Tabs/Equip/Dot"/><Item Kind="sale"/></Badges>
      </Item>
      <Item ButtonID="Bag" ChangeTabBtn="Tabs/Bag" Icon="Bag"/>
    </m_pageTransform>
  </AnimatedDialog>
  <Object name="Tabs">
    <Object name="Equip"><Object name="Dot"/></Object>
    <Object name="Bag"/>
  </Object>
  <TabStrip name="Strip">
    <tabs><Item ButtonID="Only" ChangeTabBtn="."/></tabs>
  </TabStrip>
</Object>)");
    GameObject* root = loader.Instantiate("ui/records", "Dialog", nullptr, {}, issues);
    ASSERT_TRUE(root);
    EXPECT_TRUE(issues.empty()) << Texts(issues);
    AnimatedDialog& dialog = *root->GetComponent<AnimatedDialog>();
    EXPECT_EQ(dialog.m_InAnimation.m_FadeAni.m_Duration, 0.2f);
    EXPECT_FLOAT_EQ(dialog.m_InAnimation.m_FadeAni.m_Ease.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(dialog.m_InAnimation.m_MoveAni.m_From, glm::vec2(0, -40));
    EXPECT_EQ(dialog.m_InAnimation.m_MoveAni.m_Side, Side::Bottom);
    // m_MoveAni had two other members set, and setting them must not disturb this one.
    EXPECT_EQ(dialog.m_InAnimation.m_MoveAni.m_Duration, 0.0f) << "members not named keep their defaults";
    EXPECT_FALSE(dialog.m_InAnimation.m_Enabled);

    ASSERT_EQ(dialog.m_pageTransform.size(), 2u);
    const TabEntry& equip = dialog.m_pageTransform[0];
    EXPECT_EQ(equip.ButtonID, "Equip");
    // The path "Tabs/Equip" starts at the object that holds the dialog, here the root.
    EXPECT_EQ(equip.ChangeTabBtn.GetIfAlive(), root->Find("Tabs/Equip")) << "relative to the component's object";
    // A width of 4 is the Sword sprite, although the entry itself is called "Equip".
    EXPECT_EQ(equip.Icon.rect.w, 4);
    ASSERT_EQ(equip.Badges.size(), 2u);
    EXPECT_EQ(equip.Badges[0].Target.GetIfAlive(), root->Find("Tabs/Equip/Dot"));
    EXPECT_EQ(equip.Badges[1].Kind, "sale");
    EXPECT_EQ(dialog.m_pageTransform[1].ChangeTabBtn.GetIfAlive(), root->Find("Tabs/Bag"));
    EXPECT_TRUE(dialog.firstButtonAtWake) << "references in items are filled before wake";

    GameObject* strip = root->Find("Strip");
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->GetComponent<TabStrip>()->tabs.size(), 1u);
    // The path "." means the component's own object, so the strip refers to itself.
    EXPECT_EQ(strip->GetComponent<TabStrip>()->tabs[0].ChangeTabBtn.GetIfAlive(), strip);
}

TEST_F(RecordFieldTest, UnknownMembersAndBadItemsAreReportedWithTheirLines) {
    Write(R"(<Object name="Root">
  <AnimatedDialog m_InAnimation.m_FadeAni.m_Speed="1"
                  m_InAnimation.m_MoveAni.m_Side="Middle">
    <m_pageTransform>
      <Item ButtonID="A" Colour="red"/>
      <Row ButtonID="B"/>
      <Item ChangeTabBtn="Nowhere">
        <Badges><Item Shape="round"/></Badges>
        <Medals/>
      </Item>
    </m_pageTransform>
    <m_pages/>
  </AnimatedDialog>
</Object>)");
    // Only checks the template, so the faults are gathered from the whole file without stopping at
    // the first.
    std::vector<TemplateIssue> found = loader.Check("ui/records", "Dialog");
    std::string text = Texts(found);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "component AnimatedDialog has no field 'm_InAnimation.m_FadeAni.m_Speed'"},
        {2, "AnimatedDialog.m_InAnimation.m_MoveAni.m_Side: 'Middle'"},
        {5, "AnimatedDialog.m_pageTransform[0] has no field 'Colour'"},
        {6, "AnimatedDialog.m_pageTransform holds <Item> elements, not <Row>"},
        {8, "AnimatedDialog.m_pageTransform[1].Badges[0] has no field 'Shape'"},
        {9, "AnimatedDialog.m_pageTransform[1] has no list 'Medals'"},
        {12, "component AnimatedDialog has no list 'm_pages'"},
        {7, "AnimatedDialog.m_pageTransform[1].ChangeTabBtn: no object 'Nowhere'"},
    };
    // The loop alone would miss additional issues. Together with the equal count it shows that
    // nothing else was reported.
    EXPECT_EQ(found.size(), expected.size()) << text;
    // Looks for the start of a message together with its file and line, so an entry may leave out
    // the end, as the one for 'Middle' does.
    for (const auto& [line, message] : expected)
        EXPECT_NE(text.find(fmt::format("ui/records/Dialog.xml:{}: {}", line, message)), std::string::npos)
            << message << "\n"
            << text;
}

// Asks the registry alone, with no application, package or XML, how a component type presents its
// records to the loader.
TEST(RecordShapes, FlattenRecordsAndListTheirLists) {
    const ComponentType* type = ComponentRegistry::Instance().Find("AnimatedDialog");
    ASSERT_TRUE(type);
    // A member two records deep is one flat field whose name is the whole dotted path.
    EXPECT_TRUE(type->Field("m_InAnimation.m_MoveAni.m_Ease"));
    EXPECT_FALSE(type->Field("m_InAnimation")) << "a record is set through its members";
    const ListInfo* list = type->List("m_pageTransform");
    ASSERT_TRUE(list);
    // The items have a shape of their own, with names that start again inside the item:
    // "ChangeTabBtn", not a path from the component.
    const RecordShape& item = list->item();
    // References are marked late, which matches their being filled after the tree exists and
    // before Awake runs.
    EXPECT_TRUE(item.Field("ChangeTabBtn") && item.Field("ChangeTabBtn")->late);
    EXPECT_TRUE(item.List("Badges"));
}

}  // namespace
}  // namespace engine
