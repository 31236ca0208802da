/*
 * Gives a test a content root of its own below the system's temporary directory and deletes it
 * again when the object goes. Entries are pairs of name and bytes, which end up either zipped into
 * one package under AssetBundle or as separate files in a chosen folder. Both ways create the
 * parent folders they need, so keys and names may contain slashes.
 */
#pragma once
// A temporary content folder that tests fill with small packages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/zip_archive.h"
#include "engine/assets/asset_store.h"

namespace engine::test {

class PackageFolder {
public:
    PackageFolder() {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // several folders within one process apart.
        root = std::filesystem::temp_directory_path() /
               ("varnholt-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        std::filesystem::create_directories(root / "AssetBundle");
    }
    ~PackageFolder() {
        // The overload with an error code reports a failed removal through ec instead of throwing
        // from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // A copy would share root, and the first of the two to be destroyed would delete the folder
    // under the other.
    PackageFolder(const PackageFolder&) = delete;

    using Entries = std::vector<std::pair<std::string, std::vector<std::byte>>>;

    static std::vector<std::byte> Bytes(std::string_view text) {
        auto data = reinterpret_cast<const std::byte*>(text.data());
        return {data, data + text.size()};
    }

    /// Writes the package file of `key` (already in lower case) with the entries.
    void Write(const std::string& key, const Entries& entries) {
        base::ZipWriter writer;
        for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
        std::filesystem::path file = root / "AssetBundle" / key;
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        // A failed ASSERT returns from this function only, so the calling test carries on after
        // it.
        ASSERT_TRUE(writer.WriteFile(file, &error)) << error;
    }

    /// Writes the entries as loose files below `folder` (relative to the content root).
    void WriteLoose(const std::string& folder, const Entries& entries) {
        for (const auto& [name, bytes] : entries) {
            std::filesystem::path file = root / folder / name;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(out.good()) << file;
        }
    }

    std::filesystem::path root;

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
};

}  // namespace engine::test
