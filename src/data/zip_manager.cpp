// Unpacking the downloaded chart archive into the data folder, and listing what was unpacked.

#include "data/zip_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "base/zip_archive.h"

namespace Varnholt {

namespace {

// Works in two passes over the names, first checking, then writing. The second pass stops at the
// first failure and leaves the files written until then in place.
bool Extract(const base::ZipArchive& archive, const std::string& target, std::string& error) {
    std::vector<std::string> names = archive.Entries();
    // Every name is checked before the first file is written, so a hostile archive leaves no trace.
    for (const std::string& name : names) {
        if (!base::ZipArchive::IsSafeEntryName(name)) {
            error = fmt::format("the entry {} would lie outside the target", name);
            return false;
        }
    }
    for (const std::string& name : names) {
        std::size_t slash = name.find_last_of('/');
        // For "charts/a.json" the slash is at 6 and the folder is "charts/"; a name without a
        // slash gives an empty folder, so only the target itself is made.
        std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
        std::error_code code;
        // A folder that exists already is no error. With an empty target and no folder there is
        // nothing to make, and `code` stays clear.
        if (!(target + folder).empty()) std::filesystem::create_directories(target + folder, code);
        if (code) {
            error = fmt::format("cannot make the folder {}: {}", target + folder, code.message());
            return false;
        }
        // "charts/" has its slash at 6 and a size of 7, so it ends here with its folder made. An
        // empty name ends here too, as npos equals 0 - 1 in std::size_t.
        if (slash == name.size() - 1) continue;  // a folder entry
        std::optional<std::vector<std::byte>> bytes = archive.Read(name, &error);
        if (!bytes) return false;
        // Binary mode keeps the bytes as they are on every platform, and a file from an earlier
        // unpacking is replaced whole.
        std::ofstream out(target + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        out.close();
        // Tested after closing, because buffered bytes may fail to reach the disk only then. A
        // file that could not be opened is caught here as well.
        if (!out) {
            error = fmt::format("cannot write {}", target + name);
            return false;
        }
    }
    return true;
}

std::vector<std::filesystem::path> FilesIn(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(dir, code))
        if (entry.is_regular_file(code)) files.push_back(entry.path());
    // Directory iteration has no set order; sorting makes the result repeatable. A folder that
    // cannot be opened gives an empty list, not an exception.
    std::sort(files.begin(), files.end());
    return files;
}

// Appends to `out` through the whole recursion. With b.txt and a folder a holding c.txt, it lists
// b.txt first and then a/c.txt.
void ListInto(const std::filesystem::path& dir, std::vector<std::string>& out) {
    std::vector<std::filesystem::path> files, folders;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(dir, code))
        (entry.is_directory(code) ? folders : files).push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    if (files.empty() && folders.empty()) out.push_back(dir.string() + "/");
    for (const auto& file : files) out.push_back(file.string());
    for (const auto& folder : folders) ListInto(folder, out);
}

}  // namespace

bool ZipManager::UnZipFiles(const std::string& zipFilePath, const std::string& unZipTargetFolderPath,
                            const std::string& password, bool isDeleteZipFile, std::string* why) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(zipFilePath, code)) {
        if (why) *why = fmt::format("the chart archive {} does not exist", zipFilePath);
        return false;
    }
    // Filled by Open or by Extract, whichever fails, and wrapped with the archive's path below.
    std::string error;
    bool extracted = false;
    {
        std::optional<base::ZipArchive> archive = base::ZipArchive::Open(zipFilePath, &error);
        if (archive) {
            archive->SetPassword(password);
            extracted = Extract(*archive, unZipTargetFolderPath, error);
        }
    }  // closed before it may be deleted
    if (!extracted && why) *why = fmt::format("the chart archive {} was not unpacked: {}", zipFilePath, error);
    // A failed removal goes into `code` and does not change the result.
    if (isDeleteZipFile) std::filesystem::remove(zipFilePath, code);
    return extracted;
}

std::vector<std::string> ZipManager::GenerateFileList_JustJsonDataPath(const std::string& Dir) {
    std::vector<std::string> paths;
    for (const auto& file : FilesIn(Dir))
        if (file.string().find(".json") != std::string::npos) paths.push_back(file.string());
    return paths;
}

std::vector<std::string> ZipManager::GenerateFileList_JustJsonDataName(const std::string& Dir) {
    std::vector<std::string> names;
    for (const auto& file : FilesIn(Dir)) {
        std::string name = file.filename().string();
        // Only the file name is tested here, not the folders before it.
        if (name.find(".json") != std::string::npos) names.push_back(name);
    }
    return names;
}

std::vector<std::string> ZipManager::GenerateFileList(const std::string& Dir) {
    std::vector<std::string> out;
    std::error_code code;
    // Without this check a missing folder would be listed as an empty one, as its path and a '/'.
    if (std::filesystem::is_directory(Dir, code)) ListInto(Dir, out);
    return out;
}

}  // namespace Varnholt
