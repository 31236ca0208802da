#pragma once
// Unpacking the downloaded chart archive into the data folder, and listing what was unpacked.

#include <string>
#include <vector>

namespace Varnholt {

class ZipManager {
public:
    /// Writes every entry of the archive below the target, whose text is put straight in front of each
    /// entry name (so it should end in '/'). An archive that is missing gives false at once. One that is
    /// damaged, cut short, locked with another password, or names an entry outside the target (absolute,
    /// or through "..") gives false; an unsafe one writes nothing at all. With `isDeleteZipFile` the
    /// archive is deleted afterwards, whatever the outcome. Nothing is logged here: the caller reports a
    /// failure, and `why`, when given, tells it what went wrong, naming the archive.
    static bool UnZipFiles(const std::string& zipFilePath, const std::string& unZipTargetFolderPath,
                           const std::string& password, bool isDeleteZipFile, std::string* why = nullptr);

    /// The full paths of the files directly in `Dir` whose path holds ".json", sorted.
    static std::vector<std::string> GenerateFileList_JustJsonDataPath(const std::string& Dir);
    /// The same files by name alone.
    static std::vector<std::string> GenerateFileList_JustJsonDataName(const std::string& Dir);
    /// Every file below `Dir`: those directly in it first, then each sub-folder's in turn; an empty
    /// folder is listed as its path and a '/'.
    static std::vector<std::string> GenerateFileList(const std::string& Dir);
};

}  // namespace Varnholt
