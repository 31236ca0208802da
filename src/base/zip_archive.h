#pragma once
// Reading and writing zip archives: the content packages, the chart archive and test fixtures.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class ZipArchive {
public:
    /// Opens an archive file; nothing, with an error naming it, when it is missing or no zip.
    static std::optional<ZipArchive> Open(const std::filesystem::path& path, std::string* error = nullptr);
    /// Opens an archive held in memory; `name` is used in errors.
    static std::optional<ZipArchive> FromBytes(std::vector<std::byte> bytes, std::string_view name,
                                               std::string* error = nullptr);

    ~ZipArchive();
    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;

    const std::string& Name() const { return m_name; }
    /// Entry names in archive order, folders included (they end in '/').
    std::vector<std::string> Entries() const;
    bool Contains(std::string_view entry) const;
    /// The password for encrypted entries read after this; empty reads without one.
    void SetPassword(const std::string& password);
    /// The entry's bytes; nothing, with an error naming archive and entry, when it cannot be read.
    std::optional<std::vector<std::byte>> Read(std::string_view entry, std::string* error = nullptr) const;
    std::optional<std::string> ReadText(std::string_view entry, std::string* error = nullptr) const;

    /// Writes every entry below the folder. An absolute name or one with ".." stops it before anything is
    /// written; false with an error naming the archive and entry.
    bool ExtractTo(const std::filesystem::path& folder, std::string* error = nullptr) const;

    /// True when the name stays inside the folder it is extracted to.
    static bool IsSafeEntryName(std::string_view entry);

    struct Handle;  // the library's archive and the memory it reads

private:
    ZipArchive(std::unique_ptr<Handle> handle, std::string name);

    std::unique_ptr<Handle> m_handle;
    std::string m_name;
};

/// Collects entries and writes them as one zip, to a file or into memory.
class ZipWriter {
public:
    void Add(std::string_view entry, std::vector<std::byte> bytes);
    void Add(std::string_view entry, std::string_view text);

    /// False, with an error naming the file, when it cannot be written.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;
    std::optional<std::vector<std::byte>> WriteBytes(std::string* error = nullptr) const;

private:
    std::vector<std::pair<std::string, std::vector<std::byte>>> m_entries;
};

}  // namespace base
