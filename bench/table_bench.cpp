// What building every table from the chart cache costs, against parsing the same texts as plain JSON.
// The cache's figure includes opening the store and its sealed texts afresh, as a start does.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "base/json_value.h"
#include "base/log.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"
#include "data/content_folder.h"
#include "data/zip_manager.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/preferences.h"

namespace {

/// The shipped archive cached once in a temporary data folder, for every benchmark.
struct Cache {
    std::filesystem::path folder;
    std::unique_ptr<engine::Application> app;
    Varnholt::ChartTexts texts;

    // Built on first use, which the benchmarks do ahead of their timed loops, so unpacking and
    // saving the archive is not measured.
    static Cache& Get() {
        static Cache cache;
        return cache;
    }

    Cache() {
        Cache& c = *this;
        std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-bench-XXXXXX").string();
        // mkdtemp replaces the X's in pattern itself, so pattern then holds the real path. On
        // failure the folder stays empty, and the destructor tests for that.
        c.folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
        c.app = std::make_unique<engine::Application>();
        // Needs the application made just above, and must come before SaveArchive and CachedTexts,
        // which work on the stored charts.
        c.OpenStore();
        std::filesystem::path content = engine::ProgramFolder().parent_path() / "content";
        Varnholt::ContentFolder::Provide(*c.app, content);
        std::filesystem::copy_file(content / "chart.zip", c.folder / "chart.zip");
        std::string unpacked = (c.folder / "charts").string() + "/";
        Varnholt::ZipManager::UnZipFiles((c.folder / "chart.zip").string(), unpacked, "", true);
        std::vector<std::filesystem::path> files;
        for (const std::string& path : Varnholt::ZipManager::GenerateFileList_JustJsonDataPath(unpacked))
            files.push_back(path);
        std::string error;
        if (!Varnholt::ClientLocalChartManager::SaveArchive(files, "bench", error)) base::Error("{}", error);
        // Read back from the cache just saved, so the benchmarks that use these texts parse what
        // the cache itself yields.
        c.texts = Varnholt::ClientLocalChartManager::CachedTexts();
    }
    /// Opens the stores as a start does: nothing is decrypted yet.
    void OpenStore() { Varnholt::PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key"); }
    // The application goes first, as the stores installed on it have their files in this folder.
    // Removal takes an error code so that a failure does not throw from a destructor.
    ~Cache() {
        app.reset();
        std::error_code code;
        if (!folder.empty()) std::filesystem::remove_all(folder, code);
    }
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;
};

// Times the whole path on each pass: opening the stores, reading the cached texts and building the
// tables.
void BM_AllTablesFromCache(benchmark::State& state) {
    Cache& cache = Cache::Get();
    for (auto _ : state) {
        // Fresh stores have opened nothing yet, so every chart is decrypted again.
        cache.OpenStore();
        Varnholt::ChartTexts texts = Varnholt::ClientLocalChartManager::CachedTexts();
        std::map<Varnholt::StatType, double> statBases;
        Varnholt::ChartLoadResult result = Varnholt::LoadCharts(texts, nullptr, {&Varnholt::Define::Rules, &statBases});
        if (!result.Ok()) state.SkipWithError(result.error->what());
        benchmark::DoNotOptimize(result.tables.get());
    }
    // Define::Rules is shared by the whole process and was handed to every load, so it is reset
    // before another benchmark runs.
    Varnholt::Define::Reset();
}
BENCHMARK(BM_AllTablesFromCache)->Unit(benchmark::kMillisecond);

// Builds the same tables from texts already in memory. The gap to BM_AllTablesFromCache is
// therefore the cost of opening the stores and decrypting.
void BM_AllTablesFromTexts(benchmark::State& state) {
    Cache& cache = Cache::Get();
    for (auto _ : state) {
        // Fresh for each pass, so no load starts with the last one's stat bases.
        std::map<Varnholt::StatType, double> statBases;
        Varnholt::ChartLoadResult result =
            Varnholt::LoadCharts(cache.texts, nullptr, {&Varnholt::Define::Rules, &statBases});
        benchmark::DoNotOptimize(result.tables.get());
    }
    Varnholt::Define::Reset();
}
BENCHMARK(BM_AllTablesFromTexts)->Unit(benchmark::kMillisecond);

// The floor for the other two: each text is parsed and dropped, and no table is built. What
// BM_AllTablesFromTexts takes beyond this is the price of turning charts into tables.
void BM_SameTextsAsPlainJson(benchmark::State& state) {
    Cache& cache = Cache::Get();
    for (auto _ : state) {
        for (const auto& [file, text] : cache.texts) {
            std::optional<base::JsonValue> parsed = base::JsonValue::Parse(text, file);
            // Keeps the optimiser from discarding a parse whose result is not otherwise used.
            benchmark::DoNotOptimize(parsed);
        }
    }
}
BENCHMARK(BM_SameTextsAsPlainJson)->Unit(benchmark::kMillisecond);

}  // namespace
