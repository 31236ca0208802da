#pragma once
// The file that the local stand-ins of the analytics and attribution services write: one JSON object a
// line, in the data folder, held to a size limit. When a line would take the file past its limit, the
// file becomes "<name>.1" (replacing the one before) and a fresh one begins, so the two together never
// hold more than twice the limit.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {
class Application;
}

namespace Varnholt {

class ReportLog {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;
    static constexpr std::string_view kFileName = "reports.jsonl";

    /// Installs the application's log at `file`; the program puts it in its data folder.
    static void Install(engine::Application& app, const std::filesystem::path& file,
                        std::uintmax_t limit = kDefaultLimit);
    /// The application's log, or null when none was installed.
    static ReportLog* Of(engine::Application& app);

    ReportLog(std::filesystem::path file, std::uintmax_t limit);

    /// Appends one line (its text must hold no line break). A line longer than the limit, or one that
    /// can't be written, is dropped with a warning; false then.
    bool Append(std::string_view line);

    const std::filesystem::path& File() const { return m_file; }
    std::filesystem::path OlderFile() const;
    std::uintmax_t Limit() const { return m_limit; }

private:
    bool Open();
    void Rotate();

    std::filesystem::path m_file;
    std::uintmax_t m_limit;
    std::uintmax_t m_size = 0;
    std::ofstream m_out;
    bool m_failed = false;  // warned once, until a write succeeds again
};

}  // namespace Varnholt
