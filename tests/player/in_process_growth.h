#pragma once
// What the growth tests that play the client's managers against the in-process server share: the shipped
// chart texts, the stand-in platform's sign-in reply, and reading a reply as its record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/json_record.h"
#include "base/zip_archive.h"
#include "data/charts/chart_tables.h"
#include "server/in_process_server.h"

namespace Varnholt::test {

/// The content the build made, beside the test program's folder.
inline std::filesystem::path GrowthContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// Every chart text of the built archive.
inline ChartTexts BuiltChartTexts() {
    std::ifstream file(GrowthContent() / "chart.zip", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(text.size());
    std::transform(text.begin(), text.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    std::string error;
    std::optional<base::ZipArchive> zip = base::ZipArchive::FromBytes(std::move(bytes), "chart.zip", &error);
    EXPECT_TRUE(zip) << error;
    ChartTexts texts;
    if (!zip) return texts;
    for (std::string_view name : ChartFiles())
        if (zip->Contains(name))
            if (std::optional<std::string> text = zip->ReadText(name, &error)) texts.emplace(std::string(name), *text);
    return texts;
}

/// What the stand-in platform's sign-in answers.
struct SignInReply {
    std::string member_id;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(SignInReply, (), (member_id, token))

/// The reply's body as its record; a body that does not read fails the test and gives an empty record.
template <class T>
T ReadReply(const server::ServerReply& reply) {
    std::string error;
    std::optional<T> record = base::FromJson<T>(reply.body, "reply", &error);
    EXPECT_TRUE(record) << error << " " << reply.body;
    return record ? *record : T{};
}

}  // namespace Varnholt::test
