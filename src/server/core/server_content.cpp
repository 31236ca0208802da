// What the server reads from the built content.

#include "server/core/server_content.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "base/zip_archive.h"
#include "server/core/token_vault.h"

namespace server {

namespace {

// Builds the server's content in one pass: chart.zip is read whole, hashed into a version,
// unpacked entry by entry into texts and given to the chart loader, which yields the tables, rules
// and stat bases. The prohibited words come last, from a file of their own. A step that fails
// fills the caller's error and returns null, so a half-filled object never leaves Load.
bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    return static_cast<bool>(in) || in.eof();
}

}  // namespace

std::unique_ptr<ServerContent> ServerContent::Load(const std::filesystem::path& content, std::string& error) {
    auto loaded = std::unique_ptr<ServerContent>(new ServerContent());
    std::filesystem::path archiveFile = content / "chart.zip";
    // An empty archive is refused like a missing one, so the steps below have bytes to work on.
    if (!ReadFile(archiveFile, loaded->m_archive) || loaded->m_archive.empty()) {
        error = fmt::format("the chart archive {} is missing; build the content first", archiveFile.string());
        return nullptr;
    }
    // Depends on the served bytes alone, so the same archive keeps its version across restarts.
    // The default length of 16 bytes gives 32 hex digits.
    loaded->m_version = TokenVault::Digest(loaded->m_archive);

    // The zip reader takes over the vector it is given, so it gets a copy; m_archive must stay
    // whole for Archive().
    std::vector<std::byte> bytes(loaded->m_archive.size());
    std::memcpy(bytes.data(), loaded->m_archive.data(), bytes.size());
    std::string zipError;
    std::optional<base::ZipArchive> zip =
        base::ZipArchive::FromBytes(std::move(bytes), archiveFile.string(), &zipError);
    if (!zip) {
        error = zipError;
        return nullptr;
    }
    Varnholt::ChartTexts texts;
    for (std::string_view file : Varnholt::ChartFiles()) {
        if (!zip->Contains(file)) continue;  // the load names the first file that is missing
        std::optional<std::string> text = zip->ReadText(file, &zipError);
        if (!text) {
            error = zipError;
            return nullptr;
        }
        texts.emplace(std::string(file), std::move(*text));
    }
    // Rules and stat bases are written straight into the new object through these pointers, while
    // the tables come back in the result.
    Varnholt::ChartLoadResult result = Varnholt::LoadCharts(texts, nullptr, {&loaded->m_rules, &loaded->m_statBases});
    if (!result.Ok()) {
        error = fmt::format("the chart archive {} is unusable: {}", archiveFile.string(), result.error->what());
        return nullptr;
    }
    // Must be set before the object is handed out, because Tables() dereferences the pointer
    // without a check.
    loaded->m_tables = std::move(result.tables);

    std::filesystem::path wordsFile = content / "LocalChart" / "ProhibitedWord.json";
    std::string words;
    if (!ReadFile(wordsFile, words) || words.empty()) {
        error = fmt::format("the prohibited words {} are missing; build the content first", wordsFile.string());
        return nullptr;
    }
    loaded->m_words.AddWords(words, wordsFile.string());
    return loaded;
}

}  // namespace server
