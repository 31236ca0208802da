/*
 * Reads and writes zip archives through libzip. ZipArchive opens one from a path or from bytes and
 * keeps libzip's handle for its lifetime; Read is the one way to an entry's content, used by
 * ReadText and ExtractTo. ZipWriter only gathers entries in Add; WriteBytes then builds the whole
 * archive in memory and WriteFile saves that. Fail puts a message in the caller's string or,
 * without one, in the log.
 */
#include "base/zip_archive.h"

#include "base/log.h"

#include <zip.h>

#include <fstream>

namespace base {

// The archive reads from bytes without owning them, so both live in one heap object: moving a
// ZipArchive moves only the pointer, and the destructor body closes the archive before bytes is
// destroyed.
struct ZipArchive::Handle {
    std::vector<std::byte> bytes;  // kept alive for an archive read from memory
    zip_t* zip = nullptr;          // owned; closed below
    ~Handle() {
        if (zip) zip_discard(zip);
    }
};

namespace {

// Always returns false, so a bool function can report and return in one statement; those returning
// an optional call it and then return nullopt.
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    else
        Error("{}", message);
    return false;
}

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before that object is finished.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle, std::string name)
    : m_handle(std::move(handle)), m_name(std::move(name)) {}
// The destructor and the moves are defined here because unique_ptr needs the full Handle to delete
// it.
ZipArchive::~ZipArchive() = default;
ZipArchive::ZipArchive(ZipArchive&& other) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept = default;

std::optional<ZipArchive> ZipArchive::Open(const std::filesystem::path& path, std::string* error) {
    int code = 0;
    auto handle = std::make_unique<Handle>();
    handle->zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!handle->zip) {
        Fail(error, fmt::format("cannot open zip archive {}: {}", path.string(), ErrorText(code)));
        return std::nullopt;
    }
    return ZipArchive(std::move(handle), path.string());
}

std::optional<ZipArchive> ZipArchive::FromBytes(std::vector<std::byte> bytes, std::string_view name,
                                                std::string* error) {
    auto handle = std::make_unique<Handle>();
    handle->bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to free the buffer, which stays the vector's.
    zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &zipError);
    if (source) handle->zip = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    std::string reason = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    if (!handle->zip) {
        // An opened archive takes over the source; after a failed open it is still ours to free.
        if (source) zip_source_free(source);
        Fail(error, fmt::format("cannot open zip archive {}: {}", name, reason));
        return std::nullopt;
    }
    return ZipArchive(std::move(handle), std::string(name));
}

std::vector<std::string> ZipArchive::Entries() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(m_handle->zip, 0);
    // An entry whose name cannot be had is skipped, so the list can be shorter than the count.
    // Folders stored as entries are listed too, with their trailing slash.
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_handle->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names.emplace_back(name);
    return names;
}

bool ZipArchive::Contains(std::string_view entry) const {
    return zip_name_locate(m_handle->zip, std::string(entry).c_str(), 0) >= 0;
}

void ZipArchive::SetPassword(const std::string& password) {
    // An empty password clears the one set before; a set one applies to the entries Read opens
    // later.
    zip_set_default_password(m_handle->zip, password.empty() ? nullptr : password.c_str());
}

std::optional<std::vector<std::byte>> ZipArchive::Read(std::string_view entry, std::string* error) const {
    std::string name(entry);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_handle->zip, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        Fail(error, fmt::format("zip archive {} has no entry {}", m_name, entry));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_handle->zip, name.c_str(), 0);
    if (!file) {
        Fail(error, fmt::format("cannot read {} in zip archive {}: {}", entry, m_name, zip_strerror(m_handle->zip)));
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<size_t>(stat.size));
    zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // A short read counts as damage: an entry that states 100 bytes and yields 60 is refused
    // instead of returned half filled.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        Fail(error, fmt::format("cannot read {} in zip archive {}: it is damaged", entry, m_name));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ZipArchive::ReadText(std::string_view entry, std::string* error) const {
    std::optional<std::vector<std::byte>> bytes = Read(entry, error);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

bool ZipArchive::IsSafeEntryName(std::string_view entry) {
    if (entry.empty() || entry[0] == '/' || entry[0] == '\\') return false;
    if (entry.size() > 1 && entry[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // Splits at both kinds of slash and compares whole parts, so a/../b is refused and a..b
    // passes. The loop also runs when start equals the size, for the empty part after a closing
    // slash, and ends because start then moves past it.
    while (start <= entry.size()) {
        size_t end = entry.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = entry.size();
        if (entry.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ZipArchive::ExtractTo(const std::filesystem::path& folder, std::string* error) const {
    std::vector<std::string> names = Entries();
    // All names are checked before anything is written, so one refused name leaves the folder
    // untouched. Failures further on do leave the files already written.
    for (const std::string& name : names)
        if (!IsSafeEntryName(name))
            return Fail(error, fmt::format("zip archive {} has an unsafe entry name {}", m_name, name));
    std::error_code code;
    for (const std::string& name : names) {
        std::filesystem::path target = folder / name;
        if (name.back() == '/') {
            std::filesystem::create_directories(target, code);
            if (code)
                return Fail(error, fmt::format("cannot make {} from zip archive {}: {}", target.string(), m_name,
                                               code.message()));
            continue;
        }
        // An archive need not list its folders, so each file makes its own; one that exists is no
        // error.
        std::filesystem::create_directories(target.parent_path(), code);
        if (code)
            return Fail(error, fmt::format("cannot make {} from zip archive {}: {}", target.parent_path().string(),
                                           m_name, code.message()));
        std::optional<std::vector<std::byte>> bytes = Read(name, error);
        if (!bytes) return false;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) return Fail(error, fmt::format("cannot write {} from zip archive {}", target.string(), m_name));
    }
    return true;
}

void ZipWriter::Add(std::string_view entry, std::vector<std::byte> bytes) {
    // Nothing is checked here; of two entries with the same name, WriteBytes keeps the later
    // content.
    m_entries.emplace_back(std::string(entry), std::move(bytes));
}

void ZipWriter::Add(std::string_view entry, std::string_view text) {
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    Add(entry, std::vector<std::byte>(begin, begin + text.size()));
}

std::optional<std::vector<std::byte>> ZipWriter::WriteBytes(std::string* error) const {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* zip = target ? zip_open_from_source(target, ZIP_TRUNCATE, &zipError) : nullptr;
    auto fail = [&](std::string_view what) {
        Fail(error, fmt::format("cannot write zip archive: {}: {}", what, zip_error_strerror(&zipError)));
        zip_error_fini(&zipError);
        return std::nullopt;
    };
    if (!zip) {
        if (target) zip_source_free(target);
        return fail("open");
    }
    // The target outlives closing the archive so that its bytes can be taken.
    zip_source_keep(target);
    // libzip only borrows the bytes until zip_close reads them, so m_entries must not change
    // before then.
    for (const auto& [name, bytes] : m_entries) {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            // The code is copied out first, because zip_discard destroys the archive that holds
            // it.
            zip_error_set(&zipError, zip_error_code_zip(zip_get_error(zip)), 0);
            zip_discard(zip);
            // Drops the reference taken by zip_source_keep; zip_discard has given up the archive's
            // own.
            zip_source_free(target);
            return fail(name);
        }
    }
    // The entries are read, packed and written to target only here, so such errors show up now and
    // not in the loop.
    if (zip_close(zip) != 0) {
        zip_error_set(&zipError, zip_error_code_zip(zip_get_error(zip)), 0);
        zip_discard(zip);
        zip_source_free(target);
        return fail("close");
    }
    std::vector<std::byte> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(static_cast<size_t>(stat.size));
        zip_int64_t read = zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        if (read < 0 || static_cast<size_t>(read) != bytes.size()) bytes.clear();
    }
    zip_source_free(target);
    zip_error_fini(&zipError);
    return bytes;
}

bool ZipWriter::WriteFile(const std::filesystem::path& path, std::string* error) const {
    std::optional<std::vector<std::byte>> bytes = WriteBytes(error);
    if (!bytes) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes what is still buffered, so a full disk shows in the test that follows.
    out.close();
    if (!out) return Fail(error, fmt::format("cannot write zip archive {}", path.string()));
    return true;
}

}  // namespace base
