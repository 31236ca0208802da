// The start-up steps of the data layer.

#include "data/data_start_up.h"

#include <fmt/format.h>

#include "app/scenes/start_up_sequence.h"
#include "data/client_local_chart_manager.h"
#include "data/local_string_manager.h"
#include "data/string_local_chart.h"
#include "data/table_manager.h"

namespace Varnholt {

// Registers two named checks, both of which work on the shared table registry. The first loads the
// strings and then brings up the string manager; the second loads the build environment and may
// replace its selection. A check that fails fills in the error text and returns false. The option
// is captured by value, so the lambda can run after this call has returned.
void AddDataStartUpChecks(engine::Application& app, std::optional<BuildEnvironmentEnum> environment) {
    StartUpSequence& startUp = StartUpSequence::Of(app);
    startUp.AddCheck("device strings", [](std::string& error) {
        engine::Ref<TableManager> tables = TableManager::Instance();
        tables->LoadDeviceLocalString();
        const StringLocalChart* strings = tables->GetTableClass<StringLocalChart>();
        if (!strings || strings->Count() == 0) {
            error = fmt::format("no strings in {}",
                                (ClientLocalChartManager::DefaultPath() / StringLocalChart::kDeviceFile).string());
            return false;
        }
        // Created only after the strings are loaded, because its Init looks the table up and warns
        // when there is none.
        LocalStringManager::Instance();  // labels and templates show texts from here on
        return true;
    });
    startUp.AddCheck("build environment", [environment](std::string& error) {
        engine::Ref<TableManager> tables = TableManager::Instance();
        if (!tables->LoadBuildEnvironment(&error)) return false;
        if (environment) tables->GetTableClass<BuildEnvironmentSelectAsset>()->BuildElement = *environment;
        return true;
    });
}

}  // namespace Varnholt
