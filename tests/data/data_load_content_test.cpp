// The chart data load step: the archive is fetched only from a good address, a broken archive or a
// failed build leaves no version that would make the next start trust it, and every failure says so.

#include "data/data_load_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/scenes/contents_loader.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/ui/label.h"
#include "live/live_fixture.h"

namespace Varnholt {
namespace {

using test::ScriptedHttpClient;

// Stands in for the server during the load step. The responder records each URL, answers the
// address request with addressReply and the chart address with archive, and gives 404 for the
// rest. It reads both members when a request arrives, so a test can change them up to the moment
// it calls Run. The server's chart version is v2 and a fresh store has none, so a plain Run has to
// download.
class DataLoadContentTest : public test::LiveFixture {
protected:
    static constexpr const char* kAddress = "http://127.0.0.1:3013/chart.zip";

    DataLoadContentTest() {
        http->responder = [this](const engine::HttpRequest& request) -> std::optional<engine::HttpResult> {
            urls.push_back(request.url);
            if (request.url.ends_with("admin/v1/cdn-address-get")) return ScriptedHttpClient::Ok(addressReply);
            if (request.url == kAddress) return archive;
            return ScriptedHttpClient::Status(404);
        };
        server->m_serverChartVersion = "v2";
    }

    // The archive is opened in binary mode and copied whole, since any changed byte could break
    // the zip.
    static std::string ShippedArchive() {
        std::ifstream file(
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip",
            std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    /// Loads the content and lets the frames run; true once it reported its load complete.
    bool Run() {
        // Each call makes a new object and component, but complete is not reset, so a test that
        // runs twice has to clear it first. Ten frames have to be enough for the whole step; after
        // a failure the callback never fires and complete stays false.
        engine::GameObject& object = app->CreateObject("DataLoadContent");
        content = &object.AddComponent<DataLoadContent>();
        content->Load([this](engine::GameObject&) { complete = true; });
        Frames(10);
        return complete;
    }
    std::string StoredVersion() {
        return PreferenceStore::Of(*app)->Encrypted().GetString(ClientLocalChartManager::kChartVersionKey);
    }

    // The address in the reply is the one the responder answers with the archive, so the default
    // pair describes a download that succeeds.
    std::string addressReply = std::string(R"({"error_code":0,"cdn_address":")") + kAddress + R"("})";
    engine::HttpResult archive = ScriptedHttpClient::Ok(ShippedArchive());
    std::vector<std::string> urls;
    DataLoadContent* content = nullptr;
    bool complete = false;
};

TEST_F(DataLoadContentTest, OnlyHttpAndHttpsAddressesAreFetched) {
    struct Case {
        const char* address;
        bool fetched;
    };
    // The scheme is matched without regard to case. A scheme with no host after it is refused, and
    // so is an address containing a blank.
    const std::vector<Case> cases{{"http://cdn.example/chart.zip", true},
                                  {"HTTPS://cdn.example/c.zip", true},
                                  {"file:///etc/passwd", false},
                                  {"ftp://cdn.example/chart.zip", false},
                                  {"http://", false},
                                  {"", false},
                                  {"http://cdn.example/a b.zip", false},
                                  {"javascript:alert(1)", false}};
    for (const Case& c : cases) EXPECT_EQ(DataLoadContent::IsDownloadAddress(c.address), c.fetched) << c.address;
}

TEST_F(DataLoadContentTest, ANewVersionIsDownloadedCachedAndBuilt) {
    // A file already in the unpack folder must not be cached along with the new charts; the check
    // on Stale.json below would find it.
    std::filesystem::create_directories(folder / "chart");
    std::ofstream(folder / "chart" / "Stale.json") << "[]";
    ASSERT_TRUE(Run());
    // The order matters: the address is asked for first, and the download then goes to the address
    // in the reply.
    EXPECT_EQ(urls, (std::vector<std::string>{server->Url("admin/v1/cdn-address-get"), kAddress}));
    EXPECT_EQ(StoredVersion(), "v2");
    EXPECT_EQ(server->m_lastChartVersion, "v2");
    EXPECT_TRUE(server->m_completeChart);
    EXPECT_TRUE(TableManager::Instance()->LoadComplete());
    EXPECT_FALSE(std::filesystem::exists(folder / "chart")) << "the unpacked files are removed once cached";
    EXPECT_EQ(ClientLocalChartManager::GetLocalChartData("Stale.json"), "") << "a file left by an earlier run";
    EXPECT_NE(ClientLocalChartManager::GetLocalChartData("Item.json"), "");
}

TEST_F(DataLoadContentTest, EqualVersionsBuildFromTheCacheWithoutARequest) {
    // This first run downloads and stores v2, which gives the second component a version equal to
    // the server's.
    ASSERT_TRUE(Run());
    // Both still hold the first run's results; left alone, they would hide a second run that never
    // completed or wrongly report a request.
    urls.clear();
    complete = false;
    DataLoadContent& again = app->CreateObject("DataLoadContent2").AddComponent<DataLoadContent>();
    again.Load([this](engine::GameObject&) { complete = true; });
    Frames(5);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(urls.empty());
}

TEST_F(DataLoadContentTest, EveryFailureStopsTheStepAndKeepsNoTrustedVersion) {
    // The request count shows how far the step got: 1 means it stopped at the address, 2 means it
    // went on to the archive.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::size_t requests;
    };
    // The refused reply still carries a well-formed address, so the error code alone has to stop
    // the step. The broken archive begins with PK, as real zip files do, so it takes more than a
    // look at the first two letters to reject it.
    const std::vector<Case> cases{
        {"the address is refused",
         [this] { addressReply = R"({"error_code":7,"error_message":"no","cdn_address":"http://x/"})"; }, 1},
        {"the address is no web address",
         [this] { addressReply = R"({"error_code":0,"cdn_address":"file:///etc/passwd"})"; }, 1},
        {"the download fails", [this] { archive = ScriptedHttpClient::Refused(); }, 2},
        {"the server answers an error", [this] { archive = ScriptedHttpClient::Status(500); }, 2},
        {"the archive is broken", [this] { archive = ScriptedHttpClient::Ok("PK not a zip"); }, 2},
    };
    // The cases share one fixture, so the replies and results are put back to the good state
    // before each case arranges its own fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        urls.clear();
        complete = false;
        addressReply = std::string(R"({"error_code":0,"cdn_address":")") + kAddress + R"("})";
        archive = ScriptedHttpClient::Ok(ShippedArchive());
        c.arrange();
        EXPECT_FALSE(Run());
        // Failed tells a step that stopped from one that merely needs more frames, since complete
        // is false in both.
        EXPECT_TRUE(content->Failed());
        EXPECT_EQ(urls.size(), c.requests);
        EXPECT_EQ(StoredVersion(), "");
        EXPECT_EQ(server->m_lastChartVersion, "");
    }
}

TEST_F(DataLoadContentTest, ABuildThatFailsErasesTheStoredVersion) {
    // An archive whose charts do not read: cached under the new version, then refused by the build.
    engine::test::TempFolder source;
    // The JSON breaks off after the key. SaveArchive does not parse what it stores, so the fault
    // shows only when the tables are built.
    std::ofstream(source / "Item.json") << "[{\"ItemID\": ";
    std::string error;
    ASSERT_TRUE(ClientLocalChartManager::SaveArchive({source / "Item.json"}, std::string("v2"), error)) << error;
    // With the stored and the last version both equal to the server's v2, the step builds from the
    // cache. If it downloaded instead, the good archive would load and Run would return true.
    server->m_lastChartVersion = "v2";
    ASSERT_EQ(StoredVersion(), "v2");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(content->Failed());
    EXPECT_EQ(StoredVersion(), "") << "the next start downloads again";
    EXPECT_EQ(server->m_lastChartVersion, "");
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

TEST_F(DataLoadContentTest, AFailureSaysSoOnTheLoadingBackdrop) {
    addressReply = R"({"error_code":3,"error_message":"maintenance","cdn_address":""})";
    ContentsLoader& contents = *ContentsLoader::Instance();
    // The load goes through ContentsLoader and not Run, because this test is about what the player
    // sees in the login dialog.
    contents.StartRoutine(contents.Load("DataLoadContent", [this](engine::GameObject&) { complete = true; }));
    Frames(10);
    EXPECT_FALSE(complete);
    engine::GameObject* status = Find("LoginDialog/View/Status");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(Shown(status));
    // The label shows the game's own localised text, not the "maintenance" message the server
    // sent.
    EXPECT_EQ(status->GetComponent<engine::Label>()->Text(), Text("LogIn_Loading_ChartFail"));
    EXPECT_TRUE(Shown(Find("LoginDialog/View/Fail")));
}

}  // namespace
}  // namespace Varnholt
