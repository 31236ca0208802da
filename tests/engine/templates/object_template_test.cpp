// Templates named by fields: blocks in the same file, assets of the same or another package, built
// afresh as often as asked by a component that finds the loader through its application.

#include "engine/templates/object_template.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "base/log_capture.h"
#include "engine/assets/package_folder.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace engine {
namespace {

using test::PackageFolder;

/// A row whose reference points inside itself.
class ShopRow : public Component {
public:
    std::string m_title;
    // Named relative to the row's own object, so each built row must end up with its own child
    // here.
    Ref<GameObject> m_price;
    BOOST_DESCRIBE_CLASS(ShopRow, (), (), (), (m_title, m_price))
};
// Registers the type under its name, which is how the <ShopRow> element in the templates finds it.
VARNHOLT_COMPONENT(ShopRow);

/// Makes its rows when it wakes, through the application's loader, as a pool or a list would.
class ShopList : public Component {
public:
    // Runs while the shop itself is being instantiated, so the loader is entered again from inside
    // its own call. The template and count fields must already be filled by then. Without an
    // installed loader the list stays empty.
    void Awake() override {
        TemplateLoader* loader = TemplateLoader::Of(App());
        if (!loader) return;
        // InstantiateAs gives null when the built root lacks the component, and such a row is left
        // out of the list.
        for (int i = 0; i < m_count; ++i)
            if (ShopRow* row = loader->InstantiateAs<ShopRow>(m_row, &Owner())) rows.push_back(row);
    }
    // Not described, so no template can set it. The pointers do not own the rows, which live as
    // children of this object.
    std::vector<ShopRow*> rows;

    ObjectTemplate m_row;
    ObjectTemplate m_card;
    // Holds both ways of naming an asset: a bare name means the package of the file, and a
    // "package:name" text means another one.
    std::vector<ObjectTemplate> m_others;
    int m_count = 0;
    BOOST_DESCRIBE_CLASS(ShopList, (), (), (), (m_row, m_card, m_others, m_count))
};
VARNHOLT_COMPONENT(ShopList);

std::string Texts(const std::vector<TemplateIssue>& issues) {
    std::string all;
    for (const TemplateIssue& issue : issues) all += issue.Text() + "\n";
    return all;
}

// The block "Row" stands beside the component that uses it and is no child of the shop. Its
// "Price" is resolved inside the block, since there is no such object anywhere else in the file.
constexpr std::string_view kShop = R"(<Object name="Shop">
  <ShopList m_row="Row" m_card="Card" m_others="Plain, ui/common:Card" m_count="3"/>
  <Template name="Row">
    <Object name="Row">
      <ShopRow m_title="Sword" m_price="Price"/>
      <Object name="Price"/>
    </Object>
  </Template>
</Object>)";

class ObjectTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both packages contain a "Card" with different root names, so a test can tell which one a
        // name was resolved to.
        folder.Write("ui/common", {{"Card.xml", PackageFolder::Bytes(R"(<Object name="CommonCard"/>)")}});
        Write(kShop);
    }
    void Write(std::string_view shop) {
        folder.Write("ui/shop", {{"Shop.xml", PackageFolder::Bytes(shop)},
                                 {"Card.xml", PackageFolder::Bytes(R"(<Object name="ShopCard"/>)")},
                                 {"Plain.xml", PackageFolder::Bytes(R"(<Object name="Plain"/>)")}});
        // Drops any copy the store has open, so a test that writes its own shop after SetUp gets
        // the new text.
        store.Close("ui/shop");
    }

    Application app;
    PackageFolder folder;
    // Must stay below the folder, because members are initialised in declaration order and this
    // one reads folder.root.
    AssetStore store{folder.root};
    std::vector<TemplateIssue> issues;
};

TEST_F(ObjectTemplateTest, ABlockIsBuiltFreshForEveryRowAndNeverWithItsFile) {
    // The application has no loader until Install is called, and Of then returns the very loader
    // that was installed.
    EXPECT_FALSE(TemplateLoader::Of(app));
    TemplateLoader& loader = TemplateLoader::Install(app, store);
    EXPECT_EQ(TemplateLoader::Of(app), &loader);

    GameObject* shop = loader.Instantiate("ui/shop", "Shop", nullptr, {}, issues);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(issues.empty()) << Texts(issues);
    ShopList& list = *shop->GetComponent<ShopList>();
    EXPECT_TRUE(list.m_row.IsBlock());
    EXPECT_EQ(list.m_row.Describe(), "ui/shop:Row");
    ASSERT_EQ(list.rows.size(), 3u);
    // Three rows and nothing else: a block built along with its file would make four children.
    EXPECT_EQ(shop->ChildCount(), 3u) << "the block itself builds nothing";
    for (ShopRow* row : list.rows) {
        EXPECT_EQ(row->Owner().Parent(), shop) << "rows go under the given parent";
        EXPECT_EQ(row->m_title, "Sword");
        // Compared with the Price under the same row. If the rows shared one resolved reference,
        // all but one of them would fail here.
        EXPECT_EQ(row->m_price.GetIfAlive(), row->Owner().Find("Price")) << "each row's reference is its own";
    }

    // A live row that changed does not change the next one: that is built from the description.
    list.rows[0]->m_title = "Axe";
    list.rows[0]->Owner().Find("Price")->Destroy();
    // The frame lets the destruction take effect before the next row is built.
    app.Frame(0.0);
    ShopRow* fourth = loader.InstantiateAs<ShopRow>(list.m_row, shop);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->m_title, "Sword");
    // The new row has a live Price although the first row's was destroyed, so nothing was copied
    // from a live row.
    EXPECT_TRUE(fourth->m_price);
}

TEST_F(ObjectTemplateTest, NamesResolveInTheSamePackageOrAnotherAndOutliveTheirPackage) {
    TemplateLoader& loader = TemplateLoader::Install(app, store);
    GameObject* shop = loader.Instantiate("ui/shop", "Shop", nullptr, {}, issues);
    ASSERT_TRUE(shop);
    ShopList& list = *shop->GetComponent<ShopList>();
    EXPECT_FALSE(list.m_card.IsBlock());
    EXPECT_EQ(list.m_card.Describe(), "ui/shop:Card");
    ASSERT_EQ(list.m_others.size(), 2u);
    EXPECT_EQ(list.m_others[1].Describe(), "ui/common:Card");

    // From here on both templates have to build from what the fields hold, with their packages
    // closed in the store.
    store.CloseAll();
    GameObject* card = loader.Instantiate(list.m_card, nullptr);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name(), "ShopCard");
    GameObject* common = loader.Instantiate(list.m_others[1], card);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->Path(), "ShopCard/CommonCard");

    LogCapture log;
    EXPECT_FALSE(loader.InstantiateAs<ShopRow>(list.m_card, nullptr)) << "a root without the component";
    EXPECT_FALSE(loader.Instantiate(ObjectTemplate{}, nullptr));
    // One error for each of the two failed calls: the card without a ShopRow, and the empty
    // template.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("ui/shop:Card has no"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("ShopRow"), std::string::npos) << log.errors[0];
}

TEST_F(ObjectTemplateTest, UnknownTemplatesAndEmptyBlocksAreReportedWithTheirLines) {
    // This loader is not installed in the application: Check is called on it directly.
    TemplateLoader loader(app, store);
    Write(R"(<Object name="Shop">
  <ShopList m_row="Missing"/>
  <ShopList m_row="ui/nowhere:Row"/>
  <ShopList m_row="Empty" m_card=""/>
  <Template name="Empty"/>
  <Template name="Row">
    <Object><ShopRow m_price="Nowhere"/></Object>
  </Template>
  <Template name="Row"><Object/></Template>
</Object>)");
    std::vector<TemplateIssue> found = loader.Check("ui/shop", "Shop");
    // Three issues come from the m_row fields and three from the blocks. The empty m_card adds
    // none, because a template field may be left empty.
    ASSERT_EQ(found.size(), 6u) << Texts(found);
    EXPECT_EQ(found[0].Text(), "ui/shop/Shop.xml:2: ShopList.m_row: unknown template 'Missing'");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_NE(found[1].message.find("ui/nowhere"), std::string::npos) << found[1].message;
    EXPECT_EQ(found[2].Text(), "ui/shop/Shop.xml:4: ShopList.m_row: template block 'Empty' (line 5) holds no object");
    // Blocks are checked too, though nothing in the file builds them.
    EXPECT_EQ(found[3].Text(), "ui/shop/Shop.xml:5: template block 'Empty' holds no object");
    // The object in the block has no name of its own, so the message calls it by the name of the
    // block.
    EXPECT_EQ(found[4].Text(), "ui/shop/Shop.xml:7: ShopRow.m_price: no object 'Nowhere' under 'Row'");
    EXPECT_EQ(found[5].Text(), "ui/shop/Shop.xml:9: template block 'Row' is given twice");
    app.Frame(0.0);
    // The frame comes first so that anything the check built and marked for destruction is gone
    // before the count.
    EXPECT_EQ(app.ObjectCount(), 0u) << "nothing checked stays";
}

}  // namespace
}  // namespace engine
