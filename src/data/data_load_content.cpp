// The content that makes the game data current once sign-in is over.

#include "data/data_load_content.h"
#include "data/login_hand_over.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/settings/preference_store.h"
#include "data/client_local_chart_manager.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "data/zip_manager.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/http_client.h"
#include "engine/templates/component_registry.h"
#include "net/orv_server_manager.h"
#include "net/records/live_records.h"
#include "ui/framework/ui_manager.h"
#include "ui/login/login_dialog.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DataLoadContent);

namespace {

constexpr std::string_view kStatusDialog = "LoginDialog";
constexpr std::string_view kFailKey = "LogIn_Loading_ChartFail";

// The preference store's folder, or the system's temporary folder when the application has no
// store.
std::filesystem::path PersistentDataPath(engine::Application& app) {
    if (PreferenceStore* store = PreferenceStore::Of(app)) return store->Folder();
    return std::filesystem::temp_directory_path();
}

}  // namespace

bool DataLoadContent::IsDownloadAddress(std::string_view address) {
    std::string lower;
    for (char c : address.substr(0, 8)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
    std::size_t host = address.find("://");
    return scheme && host != std::string_view::npos && address.size() > host + 3 &&
           address.find_first_of(" \t\r\n") == std::string_view::npos;
}

void DataLoadContent::OnLoadStart() {
    // The archive lies inside the folder it is unpacked to, so removing the folder removes the
    // archive as well.
    std::filesystem::path base = PersistentDataPath(App()) / "chart/";
    chartbasepath = base.string();
    chartfullpath = (base / "chart.zip").string();
    CheckLocalChartVersion();
}

void DataLoadContent::OnUILoadComplete() {
    IDialog::RequestDialogEnter<LoginDialog>(false);
    // A status set before the dialog existed could not be shown then; its key was kept, so it is
    // shown now.
    RefreshStatus();
}

void DataLoadContent::ShowStatus(std::string_view key) {
    m_statusKey = key;
    RefreshStatus();
}

// Does nothing while the UI or the dialog is absent. m_statusKey and m_failed keep the state for a
// later call.
void DataLoadContent::RefreshStatus() {
    if (!UIManager::isAlive()) return;
    engine::GameObject* dialog = UIManager::Instance()->Get(kStatusDialog);
    LoginDialog* status = dialog ? dialog->GetComponent<LoginDialog>() : nullptr;
    if (!status) return;
    std::string text =
        m_statusKey.empty() ? std::string() : LocalStringManager::Instance()->GetLocalString(m_statusKey);
    status->SetStatus(text, m_failed);
}

void DataLoadContent::Fail(const std::string& why) {
    base::Error("the game data could not be loaded: {}", why);
    // Set before ShowStatus, whose refresh passes the flag on to the dialog.
    m_failed = true;
    ShowStatus(kFailKey);
}

void DataLoadContent::CheckLocalChartVersion() {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // Compared for equality, not order: a server that goes back to an older version also causes a
    // download.
    if (server->m_lastChartVersion == server->m_serverChartVersion) {
        SetLocalClientTable();
        return;
    }
    ShowStatus("LogIn_Loading_ChartCheck");
    // The reply may come after this component is gone, so the callback asks the reference for a
    // living object before using it.
    engine::Ref<DataLoadContent> self(this);
    server->Admin_Cdn_Address_GetRequest([self](AdminCdnAddressGetResponse reply) {
        if (DataLoadContent* content = self.GetIfAlive()) content->Admin_Cdn_Address_GetResponse(reply);
    });
}

void DataLoadContent::Admin_Cdn_Address_GetResponse(const AdminCdnAddressGetResponse& reply) {
    if (reply.error_code != 0) {
        Fail(fmt::format("the chart address was refused ({}): {}", reply.error_code, reply.error_message));
        return;
    }
    if (!IsDownloadAddress(reply.cdn_address)) {
        Fail(fmt::format("the chart address \"{}\" is no http or https address", reply.cdn_address));
        return;
    }
    StartRoutine(DownLoadLocalChart(reply.cdn_address));
}

// Takes the address by value, because the routine runs on after the reply that held it is gone. It
// downloads the archive, writes it to a freshly made folder and goes on to the tables if unpacking
// and caching succeed. A failed step reports through Fail and ends the routine, so SetLoadComplete
// is not reached.
engine::Routine DataLoadContent::DownLoadLocalChart(std::string downloadurl) {
    ShowStatus("LogIn_Loading_ChartDownload");
    engine::HttpClient* http = App().FindService<engine::HttpClient>();
    if (!http) {
        Fail("there is no HTTP client");
        co_return;
    }
    // Shared with the callback, so an answer that arrives after the routine has ended still has a
    // place to go.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    engine::HttpRequest request;
    request.url = downloadurl;
    http->Send(std::move(request), [result](engine::HttpResult arrived) { *result = std::move(arrived); });
    engine::Until arrived([result] { return result->has_value(); });
    co_await arrived;
    const engine::HttpResult& answer = **result;
    if (!answer.IsSuccess()) {
        Fail(answer.HasResponse() ? fmt::format("the download of {} answered HTTP {}", downloadurl, answer.status)
                                  : fmt::format("the download of {} failed: {}", downloadurl, answer.error));
        co_return;
    }
    // A folder left by an earlier run that stopped half way must not mix its files into this archive.
    std::error_code ec;
    std::filesystem::remove_all(chartbasepath, ec);
    std::filesystem::create_directories(chartbasepath, ec);
    if (ec) {
        Fail(fmt::format("the folder {} can't be made: {}", chartbasepath, ec.message()));
        co_return;
    }
    {
        // The block closes the file, and so flushes it, before UnZipChart opens the archive.
        std::ofstream file(chartfullpath, std::ios::binary | std::ios::trunc);
        file.write(answer.body.data(), static_cast<std::streamsize>(answer.body.size()));
        if (!file) {
            Fail(fmt::format("the archive {} can't be written", chartfullpath));
            co_return;
        }
    }
    if (UnZipChart()) SetLocalClientTable();
}

// On success the result is that of SaveChart, so true means unpacked and cached. On failure the
// partly unpacked folder is removed.
bool DataLoadContent::UnZipChart() {
    if (!ZipManager::UnZipFiles(chartfullpath, chartbasepath, "", true)) {
        base::Warn("UnZipChart: the chart archive did not unpack");
        std::error_code ec;
        std::filesystem::remove_all(chartbasepath, ec);
        Fail(fmt::format("the archive from {} did not unpack", chartfullpath));
        return false;
    }
    return SaveChart();
}

bool DataLoadContent::SaveChart() {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : ZipManager::GenerateFileList_JustJsonDataPath(chartbasepath)) {
        std::filesystem::path file(path);
        // Leaves out files without .json in their name, such as the archive itself.
        if (file.filename().string().find(".json") != std::string::npos) files.push_back(file);
    }
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    std::string error;
    bool saved = ClientLocalChartManager::SaveArchive(files, server->m_serverChartVersion, error);
    std::error_code ec;
    // Removed whether or not saving worked: the cache holds the texts by now, or the load has
    // failed.
    std::filesystem::remove_all(chartbasepath, ec);
    if (!saved) {
        Fail(fmt::format("the charts could not be cached: {}", error));
        return false;
    }
    // Follows the successful save, so the version in memory agrees with the one SaveArchive
    // stored.
    server->m_lastChartVersion = server->m_serverChartVersion;
    return true;
}

// Both ways to current charts meet here: directly when the versions match, or after a download has
// been cached.
void DataLoadContent::SetLocalClientTable() {
    OrvServerManager::Instance()->m_completeChart = true;
    StartRoutine(LoadLocalClientTable());
}

// Builds the tables from the charts and completes this content. The hand-over runs after the
// check, so it finds the tables built, and SetLoadComplete comes last.
engine::Routine DataLoadContent::LoadLocalClientTable() {
    engine::Ref<TableManager> tables = TableManager::Instance();
    engine::Routine load = tables->Load();
    co_await load;
    // The table manager is tested again because it may have gone during the wait.
    if (!tables || !tables->LoadComplete()) {
        // The stored version would make every later start trust these charts; without it the next
        // start downloads them again.
        if (PreferenceStore* store = PreferenceStore::Of(App()))
            store->Encrypted().DeleteKey(ClientLocalChartManager::kChartVersionKey);
        // Clears the copy in memory as well, so a check later in this run does not take the charts
        // for current while the server names a version.
        OrvServerManager::Instance()->m_lastChartVersion.clear();
        Fail(tables && tables->LoadError() ? tables->LoadError()->what() : std::string("the tables were not built"));
        co_return;
    }
    LoginHandOver::Run();
    ShowStatus("");
    SetLoadComplete();
}

}  // namespace Varnholt
