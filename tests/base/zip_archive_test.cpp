/*
 * Writes small archives with ZipWriter and reads them back with ZipArchive, both from a file and
 * from bytes in memory. Failures are checked as well: a refused open, read or extraction must name
 * the archive in its error text, which for an archive in memory is the name passed to FromBytes.
 * The tests share no files, since each works in a temporary folder of its own.
 */
#include "base/zip_archive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

class ZipArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests in parallel processes do not clash;
        // clearing it first drops what an aborted run left, as TearDown does not run then.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zip-test-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// against non-empty content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ZipArchiveTest, RoundTripsThroughFileAndMemory) {
    base::ZipWriter writer;
    writer.Add("chart/Item.json", R"({"data":[]})");
    writer.Add("empty.txt", "");
    // The length is given because the first byte is zero; without it the string would end there
    // and be empty.
    std::string binary("\0\x01\xFF", 3);
    writer.Add("deep/er/bytes.bin", binary);
    ASSERT_TRUE(writer.WriteFile(m_folder / "out.zip"));

    std::optional<base::ZipArchive> archive = base::ZipArchive::Open(m_folder / "out.zip");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Entries(), (std::vector<std::string>{"chart/Item.json", "empty.txt", "deep/er/bytes.bin"}));
    EXPECT_EQ(archive->ReadText("chart/Item.json"), R"({"data":[]})");
    EXPECT_EQ(archive->ReadText("empty.txt"), "");
    EXPECT_TRUE(archive->Contains("deep/er/bytes.bin"));
    ASSERT_TRUE(archive->ExtractTo(m_folder / "x"));
    EXPECT_EQ(ReadFile(m_folder / "x/deep/er/bytes.bin"), binary);

    // The same writer is used again, so writing the file must have left its entries in place.
    std::optional<std::vector<std::byte>> bytes = writer.WriteBytes();
    ASSERT_TRUE(bytes);
    std::optional<base::ZipArchive> fromMemory = base::ZipArchive::FromBytes(std::move(*bytes), "chart.zip");
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->ReadText("deep/er/bytes.bin"), binary);

    std::string error;
    EXPECT_FALSE(fromMemory->Read("missing.json", &error));
    EXPECT_NE(error.find("chart.zip"), std::string::npos);
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(ZipArchiveTest, RejectsUnsafeNamesBeforeWritingAnything) {
    for (const char* name : {"../evil.txt", "a/../../evil.txt", "/etc/evil", "a\\..\\evil", "C:evil", ".."}) {
        EXPECT_FALSE(base::ZipArchive::IsSafeEntryName(name)) << name;
        base::ZipWriter writer;
        // The good entry goes in first: an extraction that checked names one by one while writing
        // would leave fine.txt behind, and the last check would catch it.
        writer.Add("fine.txt", "ok");
        writer.Add(name, "bad");
        std::optional<std::vector<std::byte>> bytes = writer.WriteBytes();
        ASSERT_TRUE(bytes);
        std::optional<base::ZipArchive> archive = base::ZipArchive::FromBytes(std::move(*bytes), "hostile.zip");
        ASSERT_TRUE(archive);
        std::string error;
        EXPECT_FALSE(archive->ExtractTo(m_folder / "x", &error)) << name;
        EXPECT_NE(error.find("hostile.zip"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "x" / "fine.txt"));
    }
    // Dots alone do not condemn a name: "..a" and "b.." are ordinary names, and "." stays in the
    // same folder.
    for (const char* name : {"a.txt", "a/b/c.json", "..a/b..", "a/./b"})
        EXPECT_TRUE(base::ZipArchive::IsSafeEntryName(name)) << name;
}

TEST_F(ZipArchiveTest, BadArchivesNameThemselves) {
    std::string error;
    EXPECT_FALSE(base::ZipArchive::Open(m_folder / "none.zip", &error));
    EXPECT_NE(error.find("none.zip"), std::string::npos);
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(m_folder / "text.zip") << "not a zip at all";
    EXPECT_FALSE(base::ZipArchive::Open(m_folder / "text.zip", &error));
    EXPECT_NE(error.find("text.zip"), std::string::npos);
    // Begins with the signature of a zip local file header, so looking at the first four bytes
    // alone would not reject it.
    std::string junk = "PK\x03\x04 broken";
    const auto* begin = reinterpret_cast<const std::byte*>(junk.data());
    EXPECT_FALSE(base::ZipArchive::FromBytes(std::vector<std::byte>(begin, begin + junk.size()), "junk.zip", &error));
    EXPECT_NE(error.find("junk.zip"), std::string::npos);
}

}  // namespace
