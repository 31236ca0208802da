// The text binder: a label shows its key's text from the start, takes a new key, and follows a change
// of language.

#include "ui/framework/widgets/ui_local_string_convert.h"

#include <gtest/gtest.h>

#include "app/define.h"
#include "data/data_fixture.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"

namespace Varnholt::local_string_convert_test {

// Loads a two-row string chart with English selected, then checks that labels bound by key show
// the text of the current language. One binder sits on the same object as its label and the other
// names a label on a child object. Both first get their text within a frame, and later changes of
// key or language must reach the labels inside the call itself.
constexpr std::string_view kDevice = R"([
  {"LocalstringID": "Title", "ko": "제목", "en": "Title", "ja": "題", "zhcht": "題", "pt": "Título"},
  {"LocalstringID": "Close", "ko": "닫기", "en": "Close", "ja": "閉", "zhcht": "關", "pt": "Fechar"}
])";

class LocalStringConvertTest : public test::DataFixture {
protected:
    LocalStringConvertTest() {
        // The chart has to be in the package folder before the load below can read it. With the
        // language set to English as well, the key "Close" gives "Close" and not "닫기".
        folder.WriteLoose("LocalChart", {{"DeviceLocalString.json", engine::test::PackageFolder::Bytes(kDevice)}});
        preferences->SetInt(Define::DeviceLocalizeKey, static_cast<int>(LocalizeType::English));
        TableManager::Instance()->LoadDeviceLocalString();
    }
};

TEST_F(LocalStringConvertTest, ALabelShowsItsKeyAndFollowsTheLanguage) {
    engine::GameObject& object = app->CreateObject("Heading");
    engine::Label& own = object.AddComponent<engine::Label>();
    // No TextTarget is set here, so the binder has to fill the label on its own object.
    object.AddComponent<UILocalStringConvert>().LocalizeID = "Title";
    // One that names a label elsewhere.
    engine::GameObject& button = app->CreateObject("Button");
    engine::Label& caption = button.CreateChild("Caption").AddComponent<engine::Label>();
    UILocalStringConvert& named = button.AddComponent<UILocalStringConvert>();
    named.TextTarget = &caption;
    named.LocalizeID = "Close";
    Frames(1);
    EXPECT_EQ(own.Text(), "Title");
    EXPECT_EQ(caption.Text(), "Close");

    named.SetLocalizeID("Title");
    EXPECT_EQ(caption.Text(), "Title");
    // No frame runs between this call and the checks, so a binder that only refreshed on the next
    // frame would fail here.
    LocalStringManager::Instance()->ChangeLocalize(LocalizeType::Portuguesa);
    EXPECT_EQ(own.Text(), "Título");
    EXPECT_EQ(caption.Text(), "Título") << "the new key, not the old one, follows the language";
}

}  // namespace Varnholt::local_string_convert_test
