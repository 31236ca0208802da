#pragma once
// The content that makes the game data current once sign-in is over: it compares the cached chart
// version with the server's, downloads and unpacks the archive when they differ, has the table registry
// build every table, hands the login snapshot over and reports that it is loaded. A failure stops the
// load for this run and says so on the loading backdrop.

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "app/scenes/i_content.h"
#include "engine/core/routine.h"

namespace engine {
struct HttpResult;
}

namespace Varnholt {

struct AdminCdnAddressGetResponse;

class DataLoadContent : public IContent {
public:
    void CheckLocalChartVersion();
    void Admin_Cdn_Address_GetResponse(const AdminCdnAddressGetResponse& reply);
    engine::Routine DownLoadLocalChart(std::string downloadurl);
    bool UnZipChart();
    bool SaveChart();
    void SetLocalClientTable();
    engine::Routine LoadLocalClientTable();

    /// The folder "chart/" under the persistent data folder, and the archive in it.
    const std::string& ChartBasePath() const { return chartbasepath; }
    const std::string& ChartFullPath() const { return chartfullpath; }
    /// Set once the step has stopped for this run.
    bool Failed() const { return m_failed; }

    /// Only http and https addresses are downloaded from.
    static bool IsDownloadAddress(std::string_view address);

protected:
    void OnLoadStart() override;
    void OnUILoadComplete() override;

private:
    /// Stops the step: logs why and says on the backdrop that the load failed.
    void Fail(const std::string& why);
    void ShowStatus(std::string_view key);
    void RefreshStatus();

    std::string chartbasepath;
    std::string chartfullpath;
    std::string m_statusKey;
    bool m_failed = false;

    BOOST_DESCRIBE_CLASS(DataLoadContent, (IContent), (), (), ())
};

}  // namespace Varnholt
