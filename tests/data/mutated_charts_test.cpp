// Mutated chart archives and chart texts, with fixed seeds: the archive is refused or unpacked, the
// tables are built or the load names its fault, and nothing crashes or throws on the way.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>

#include "base/log_capture.h"
#include "base/zip_archive.h"
#include "data/charts/chart_tables.h"
#include "data/charts/game_rules.h"
#include "data/data_fixture.h"
#include "data/zip_manager.h"
#include "engine/platform/temp_folder.h"

namespace Varnholt {
namespace {

// Damages the built chart archive, or the chart texts read from it, and pushes the result through
// the same loading path. The first test writes a damaged archive to disk, unpacks it and loads the
// JSON files that came out; the second skips the unpacker and edits one text in memory. Both end
// in Load, which accepts either a good load or a fault with a message. Each test also requires at
// least one refusal, so a run in which the damage had no effect does not pass.
std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

// Keyed by chart file name, as LoadCharts expects. A listed file that cannot be read is left out
// instead of failing here. The open is checked with EXPECT because ASSERT cannot be used in a
// function that returns a value.
ChartTexts ShippedTexts() {
    std::string error;
    std::optional<base::ZipArchive> zip = base::ZipArchive::Open(test::BuiltContent() / "chart.zip", &error);
    EXPECT_TRUE(zip) << error;
    ChartTexts texts;
    if (!zip) return texts;
    for (std::string_view file : ChartFiles())
        if (std::optional<std::string> text = zip->ReadText(file)) texts.emplace(std::string(file), std::move(*text));
    return texts;
}

/// Builds the tables; a fault must be named, never thrown.
bool Load(const ChartTexts& texts) {
    // New outputs for each call, so values filled in by one damaged load cannot reach the next.
    GameRules rules;
    std::map<StatType, double> bases;
    ChartLoadResult result = LoadCharts(texts, nullptr, {&rules, &bases});
    // The table set is expected even after a fault; the fault is reported beside it, not instead
    // of it.
    EXPECT_TRUE(result.tables);
    if (!result.Ok()) {
        EXPECT_FALSE(std::string(result.error->what()).empty());
    }
    return result.Ok();
}

TEST(MutatedCharts, ABrokenArchiveIsRefusedOrUnpackedAndWhatItHoldsLoadsOrNamesItsFault) {
    LogCapture log;
    const std::vector<std::byte> archive = ReadBytes(test::BuiltContent() / "chart.zip");
    ASSERT_FALSE(archive.empty());
    // The remainder of the raw generator is used instead of a standard distribution, whose results
    // may differ between library implementations.
    std::mt19937 dice(1229);
    engine::test::TempFolder folder;
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::byte> bytes = archive;
        switch (round % 4) {
            // The new length runs from 0 to size - 1, so at least one byte is lost and the file
            // may end up empty.
            case 0: bytes.resize(dice() % bytes.size()); break;  // cut short
            case 1:  // a few bytes anywhere, the directory at the end included
                for (int i = 0; i < 8; ++i) bytes[dice() % bytes.size()] = std::byte(dice() & 0xff);
                break;
            case 2:  // the tail, where the entries are listed
                // The min keeps the start index from wrapping below zero when an archive is
                // shorter than 64 bytes. About a quarter of the tail bytes are redrawn.
                for (std::size_t i = bytes.size() - std::min<std::size_t>(bytes.size(), 64); i < bytes.size(); ++i)
                    if (dice() % 4 == 0) bytes[i] = std::byte(dice() & 0xff);
                break;
            // One extra byte shifts whatever follows it, so offsets stored in the archive no
            // longer match the data.
            default: bytes.insert(bytes.begin() + dice() % bytes.size(), std::byte(dice() & 0xff)); break;
        }
        const std::filesystem::path zip = folder.Path() / "chart.zip";
        // One folder per round; with a shared one, files unpacked in an earlier round would be
        // loaded again in this one.
        const std::filesystem::path target = folder.Path() / "out" / std::to_string(round);
        std::filesystem::create_directories(target);
        {
            // The inner scope closes and flushes the stream before the unpacker opens the same
            // path.
            std::ofstream out(zip, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        std::string why;
        bool unpacked = false;
        ASSERT_NO_THROW(unpacked = ZipManager::UnZipFiles(zip.string(), target.string() + "/", "", true, &why));
        if (!unpacked) {
            ++refused;
            EXPECT_FALSE(why.empty());
            continue;
        }
        // Damage can miss the structure, or hit only a name or a text, so an archive that unpacks
        // still has to go through the loader.
        ChartTexts texts;
        for (const std::string& file : ZipManager::GenerateFileList_JustJsonDataPath(target.string())) {
            std::ifstream in(file, std::ios::binary);
            texts.emplace(std::filesystem::path(file).filename().string(),
                          std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
        ASSERT_NO_THROW(Load(texts)) << "round " << round;
    }
    EXPECT_GT(refused, 0);
}

TEST(MutatedCharts, MutatedChartTextsLoadOrNameTheirFault) {
    LogCapture log;
    const ChartTexts shipped = ShippedTexts();
    ASSERT_FALSE(shipped.empty());
    // The untouched texts must load; otherwise the refusals counted below would say nothing about
    // the mutations.
    ASSERT_TRUE(Load(shipped));
    // Values that a hand-edited or damaged chart could carry, put in place of a number.
    const char* extremes[] = {"-1",   "0",     "1e308", "-1e308", "2147483648", "-2147483649", "9e18",
                              "null", "\"x\"", "[]",    "{}",     "true",       "0.5"};
    // The colon is part of the match, so only numbers that directly follow a key are found. Array
    // elements and quoted numbers are left alone.
    const std::regex number(R"(:\s*-?[0-9]+(\.[0-9]+)?)");
    std::mt19937 dice(29);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        ChartTexts texts = shipped;
        auto entry = std::next(texts.begin(), static_cast<long>(dice() % texts.size()));
        std::string& text = entry->second;
        switch (round % 3) {
            // The + 1 lets the length run from 0 to the full size, and keeps the divisor above
            // zero for an empty text.
            case 0: text.resize(dice() % (text.size() + 1)); break;
            case 1:
                for (int i = 0; i < 4 && !text.empty(); ++i)
                    text[dice() % text.size()] = static_cast<char>(dice() & 0x7f);
                break;
            default: {
                // Some numbers of the file, each replaced by an extreme or a value of another type.
                std::string out;
                auto begin = std::sregex_iterator(text.begin(), text.end(), number);
                // End of the previous match. For {"A":1,"B":2} the first match is at 4 with length
                // 2: {"A" is copied, then the number or its replacement, and last becomes 6. The
                // second match at 10 copies ,"B" and sets last to 12, which leaves the closing
                // brace for the append after the loop.
                std::size_t last = 0;
                for (auto it = begin; it != std::sregex_iterator(); ++it) {
                    out.append(text, last, static_cast<std::size_t>(it->position()) - last);
                    // About one number in eight is replaced; the colon is put back because the
                    // match consumed it.
                    out += dice() % 8 == 0 ? std::string(":") + extremes[dice() % std::size(extremes)] : it->str();
                    last = static_cast<std::size_t>(it->position() + it->length());
                }
                out.append(text, last);
                // Assigned only after the loop, since the regex iterators point into text.
                text = std::move(out);
            }
        }
        bool ok = true;
        ASSERT_NO_THROW(ok = Load(texts)) << entry->first << " round " << round;
        refused += !ok;
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Varnholt
