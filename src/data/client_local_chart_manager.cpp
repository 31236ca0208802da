// The chart cache and the tables that ship with the game.

#include "data/client_local_chart_manager.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/settings/preference_store.h"
#include "base/log.h"
#include "base/utf8.h"
#include "data/charts/chart_tables.h"
#include "data/content_folder.h"
#include "engine/platform/encrypted_preferences.h"

namespace Varnholt {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The whole file as text, without a leading byte-order mark.
std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps the line ends as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot open {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    // The input stream is tested, not the output one: copying an empty file sets the fail bit on
    // `text`, yet an empty file is a valid result here.
    if (in.bad()) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::string all = std::move(text).str();
    if (all.starts_with(kByteOrderMark)) all.erase(0, kByteOrderMark.size());
    return all;
}

/// White space as the platform's text rules know it, Unicode's spaces and line breaks included.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Drops white space inside quoted strings as well: "Fire Ball" comes out as "FireBall". It walks
// whole UTF-8 characters, so a multi-byte space goes as a unit, and it also drops U+FEFF, which
// IsWhiteSpace does not count.
std::string WithoutWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        std::size_t length = base::DecodeUtf8(text, i, c);
        if (!IsWhiteSpace(c) && c != 0xFEFF) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

/// The current application's encrypted store; null when none was installed.
engine::EncryptedPreferences* CurrentStore() {
    if (!engine::Application::HasCurrent()) return nullptr;
    PreferenceStore* store = PreferenceStore::Of(engine::Application::Current());
    return store ? &store->Encrypted() : nullptr;
}

}  // namespace

std::string ClientLocalChartManager::GetLocalChartData(std::string_view chartname) {
    engine::EncryptedPreferences* store = CurrentStore();
    return store ? store->GetString(chartname) : std::string();
}

std::string ClientLocalChartManager::SaveLocalChartData(std::string_view chartname, const std::filesystem::path& path) {
    // Read before the store is touched, so a file that can't be read leaves the old entry in
    // place. Without a store the text is still returned, just not cached.
    std::string text = ReadText(path);
    if (engine::EncryptedPreferences* store = CurrentStore()) store->SetString(chartname, text);
    return WithoutWhiteSpace(text);
}

bool ClientLocalChartManager::SaveArchive(const std::vector<std::filesystem::path>& files,
                                          const std::optional<std::string>& version, std::string& error) {
    engine::EncryptedPreferences* store = CurrentStore();
    if (!store) {
        error = "there is no preference store to cache the charts in";
        return false;
    }
    // The files and the version go into one batch, so the version can't be stored without the
    // charts it belongs to.
    bool stored = store->Write([&](engine::EncryptedPreferences::Batch& batch) {
        for (const std::filesystem::path& file : files) {
            try {
                batch.SetString(file.filename().string(), ReadText(file));
            } catch (const std::exception& failure) {
                // Write reports just a bool, so the cause is noted here; the rethrow then makes
                // the batch fail as a whole.
                error = failure.what();
                throw;
            }
        }
        if (version) batch.SetString(kChartVersionKey, *version);
    });
    // An empty error means that no file failed to read, so the write itself did.
    if (!stored && error.empty()) error = "the preference store could not be written";
    return stored;
}

ChartTexts ClientLocalChartManager::CachedTexts() {
    ChartTexts texts;
    engine::EncryptedPreferences* store = CurrentStore();
    if (!store) return texts;
    // Goes by the known chart files, so other entries such as the version stay out. HasKey tells a
    // chart that was not cached from one cached as empty text.
    for (std::string_view file : ChartFiles())
        if (store->HasKey(file)) texts.emplace(file, store->GetString(file));
    return texts;
}

// Without a content folder this is the relative path "LocalChart".
std::filesystem::path ClientLocalChartManager::DefaultPath() { return ContentFolder::Current() / "LocalChart"; }

std::string ClientLocalChartManager::ReadJsonData(std::string_view chartname) {
    std::filesystem::path path = DefaultPath() / chartname;
    try {
        return ReadText(path);
    } catch (const std::exception& failure) {
        // Reached for a failed read too, not just for an absent file; the logged cause tells
        // which.
        base::Error("The shipped table {} is missing: {}", std::string(chartname), failure.what());
        return {};
    }
}

}  // namespace Varnholt
