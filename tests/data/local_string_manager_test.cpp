// Texts by key in the current language: what a lookup falls back to, how the language is chosen and
// stored, and labels and templates following a change of language.

#include <gtest/gtest.h>

#include "app/define.h"
#include "base/log_capture.h"
#include "data/data_fixture.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/platform/display.h"
#include "engine/templates/text_key.h"

namespace Varnholt {
namespace {

constexpr std::string_view kDevice = R"([
  {"LocalstringID": "Title", "ko": "제목", "en": "Title", "ja": "題名", "zhcht": "標題", "pt": "Título"},
  {"LocalstringID": "Two_Lines", "ko": "a\\nb", "en": "first\\nsecond", "ja": "x", "zhcht": "x", "pt": "x"},
  {"LocalstringID": "Half", "ko": "반", "en": "Half"},
  {"LocalstringID": "Level", "ko": "x", "en": "Lv.{0}", "ja": "x", "zhcht": "x", "pt": "Nv.{0}"},
  {"LocalstringID": "Title", "ko": "다른", "en": "Other", "ja": "x", "zhcht": "x", "pt": "x"},
  {"ko": "no key"}
])";

class LocalStringManagerTest : public test::DataFixture {
protected:
    LocalStringManagerTest() {
        folder.WriteLoose("LocalChart", {{"DeviceLocalString.json", engine::test::PackageFolder::Bytes(kDevice)}});
    }
    engine::Ref<LocalStringManager> Start() {
        TableManager::Instance()->LoadDeviceLocalString();
        return LocalStringManager::Instance();
    }
};

TEST_F(LocalStringManagerTest, LookupsFallBackToTheKey) {
    preferences->SetInt(Define::DeviceLocalizeKey, static_cast<int>(LocalizeType::English));
    LogCapture log;
    engine::Ref<LocalStringManager> strings = Start();
    // The row without a key and the row cut short are reported; the duplicate is not an error.
    EXPECT_EQ(log.errors.size(), 2u);
    struct Case {
        LocalizeType language;
        std::string key, text;
    };
    for (const Case& c : std::vector<Case>{
             {LocalizeType::English, "Title", "Title"},  // the first row of a key wins
             {LocalizeType::Korean, "Title", "제목"},
             {LocalizeType::English, "Two_Lines", "first\nsecond"},
             {LocalizeType::English, "Half", "Half"},
             {LocalizeType::Japanese, "Half", "Half"},  // a row lacking the language gives the key
             {LocalizeType::Japanese, "Nowhere", "Nowhere"},
         }) {
        strings->ChangeLocalize(c.language);
        EXPECT_EQ(strings->GetLocalString(c.key), c.text) << c.key;
        EXPECT_EQ(engine::ResolveText(c.key), c.text) << c.key;
    }
}

TEST_F(LocalStringManagerTest, ALanguageOutsideTheFiveCountsAsNotChosen) {
    LocalizeType device = LocalizeTypeForSystemLanguage(engine::SystemLanguage());
    for (int stored : {-1, 5, 99, -7}) {
        SCOPED_TRACE(stored);
        app.reset();
        app = std::make_unique<engine::Application>();
        AssetBundleManager::Install(*app, folder.root);
        OpenStores(folder.root);
        preferences->SetInt(Define::DeviceLocalizeKey, stored);
        EXPECT_EQ(Start()->GetLocalizeType(), device);
        EXPECT_EQ(preferences->GetInt(Define::DeviceLocalizeKey), static_cast<int>(device));
    }
    app.reset();
    app = std::make_unique<engine::Application>();
    OpenStores(folder.root);
    preferences->SetInt(Define::DeviceLocalizeKey, 2);
    EXPECT_EQ(Start()->GetLocalizeType(), LocalizeType::Japanese);
}

TEST_F(LocalStringManagerTest, TheTableIsFoundWhenItComesAndOutlivesTheRegistry) {
    preferences->SetInt(Define::DeviceLocalizeKey, static_cast<int>(LocalizeType::English));
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();  // before any string table
    EXPECT_EQ(strings->GetLocalString("Title"), "Title");
    TableManager::Instance()->LoadDeviceLocalString();
    strings->ChangeLocalize(LocalizeType::Korean);
    EXPECT_EQ(strings->GetLocalString("Title"), "제목");
    // A registry emptied or gone first takes nothing from under the texts.
    TableManager::Instance()->Clear();
    TableManager::Instance()->Owner().Destroy();
    Frames(1);
    EXPECT_EQ(strings->GetLocalString("Title"), "제목");
    EXPECT_EQ(engine::ResolveText("Title"), "제목");
}

TEST(LocalizeTypeTest, DeviceLanguages) {
    EXPECT_EQ(LocalizeTypeForSystemLanguage("zh-cn"), LocalizeType::ChineseTraditional);
    EXPECT_EQ(LocalizeTypeForSystemLanguage("zh_TW"), LocalizeType::ChineseTraditional);
    EXPECT_EQ(LocalizeTypeForSystemLanguage("ja"), LocalizeType::Japanese);
    EXPECT_EQ(LocalizeTypeForSystemLanguage("ko-kr"), LocalizeType::Korean);
    EXPECT_EQ(LocalizeTypeForSystemLanguage("pt-br"), LocalizeType::Portuguesa);
    EXPECT_EQ(LocalizeTypeForSystemLanguage("fr"), LocalizeType::English);
    EXPECT_EQ(LocalizeTypeForSystemLanguage(""), LocalizeType::English);
}

TEST_F(LocalStringManagerTest, BoundLabelsFollowAChangeOfLanguage) {
    preferences->SetInt(Define::DeviceLocalizeKey, static_cast<int>(LocalizeType::English));
    engine::Ref<LocalStringManager> strings = Start();
    engine::GameObject& root = app->CreateObject("Labels");
    engine::Label& kept = root.AddComponent<engine::Label>();
    engine::Label& gone = app->CreateObject("Gone").AddComponent<engine::Label>();
    strings->SetLocalizeText(kept, "Half");
    strings->SetLocalizeText(kept, "Title");  // a second binding replaces the first
    strings->SetLocalizeText(gone, "Title");
    EXPECT_EQ(kept.Text(), "Title");
    gone.Owner().Destroy();
    Frames(1);

    int refreshed = 0;
    strings->RefreshLocalString.Add(root, [&] { ++refreshed; });
    strings->ChangeLocalize(LocalizeType::Korean);
    EXPECT_EQ(kept.Text(), "제목");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(preferences->GetInt(Define::DeviceLocalizeKey), static_cast<int>(LocalizeType::Korean));

    kept.SetText("changed");
    strings->ChangeLocalize(LocalizeType::Korean);  // the same language still sets every text again
    EXPECT_EQ(kept.Text(), "제목");
    EXPECT_EQ(refreshed, 2);
}

// A text composed from a pattern (a card's level) is composed again in the new language, with its value;
// a plain binding of the same label afterwards takes its place.
TEST_F(LocalStringManagerTest, BoundPatternsFollowAChangeOfLanguage) {
    preferences->SetInt(Define::DeviceLocalizeKey, static_cast<int>(LocalizeType::Portuguesa));
    engine::Ref<LocalStringManager> strings = Start();
    engine::Label& level = app->CreateObject("Level").AddComponent<engine::Label>();
    strings->SetLocalizeFormat(level, "Level", "12");
    EXPECT_EQ(level.Text(), "Nv.12");
    strings->ChangeLocalize(LocalizeType::English);
    EXPECT_EQ(level.Text(), "Lv.12");
    strings->SetLocalizeFormat(level, "Level", "Max");
    strings->ChangeLocalize(LocalizeType::Portuguesa);
    EXPECT_EQ(level.Text(), "Nv.Max");
    strings->SetLocalizeText(level, "Title");
    strings->ChangeLocalize(LocalizeType::English);
    EXPECT_EQ(level.Text(), "Title");
}

}  // namespace
}  // namespace Varnholt
