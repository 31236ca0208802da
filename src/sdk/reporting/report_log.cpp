/*
 * Appends lines to a file that is opened by the first Append and then kept open. m_size follows
 * the file's length and decides when Rotate moves the file aside. After a failed write the stream
 * is closed, so the next Append opens the file again and reads its size afresh.
 */
#include "sdk/reporting/report_log.h"

#include <memory>
#include <system_error>

#include "base/log.h"
#include "engine/core/application.h"

namespace Varnholt {

void ReportLog::Install(engine::Application& app, const std::filesystem::path& file, std::uintmax_t limit) {
    app.ProvideService(std::make_shared<ReportLog>(file, limit));
}

ReportLog* ReportLog::Of(engine::Application& app) { return app.FindService<ReportLog>(); }

ReportLog::ReportLog(std::filesystem::path file, std::uintmax_t limit) : m_file(std::move(file)), m_limit(limit) {}

std::filesystem::path ReportLog::OlderFile() const {
    std::filesystem::path older = m_file;
    older += ".1";
    return older;
}

bool ReportLog::Open() {
    if (m_out.is_open()) return true;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(m_file, ec);
    // A file that doesn't exist yet gives an error and counts as 0; an existing one is continued
    // from its present length, so the limit holds across runs.
    m_size = ec ? 0 : size;
    m_out.open(m_file, std::ios::binary | std::ios::app);
    return m_out.is_open();
}

void ReportLog::Rotate() {
    // Without the close, Open would return early and writing would go on in the file just moved
    // aside.
    m_out.close();
    std::error_code ec;
    std::filesystem::rename(m_file, OlderFile(), ec);
    // A file that can't be moved aside is emptied instead: the limit holds either way.
    if (ec) std::filesystem::resize_file(m_file, 0, ec);
    m_size = 0;
}

bool ReportLog::Append(std::string_view line) {
    // The extra byte is the line break. With a limit of 100 and 90 bytes in the file, a text of 9
    // bytes still fits exactly, while one of 10 makes 101 and rotates.
    std::uintmax_t length = line.size() + 1;
    if (length > m_limit) {
        base::Warn("a report line of {} bytes is longer than the limit of {} and was dropped", length, m_limit);
        return false;
    }
    if (!Open()) {
        if (!m_failed) base::Warn("the report file {} can't be opened; reports are dropped", m_file.string());
        m_failed = true;
        return false;
    }
    if (m_size + length > m_limit) {
        Rotate();
        if (!Open() || m_size + length > m_limit) {
            if (!m_failed) base::Warn("the report file {} can't be made room in; reports are dropped", m_file.string());
            m_failed = true;
            return false;
        }
    }
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_out.put('\n');
    // The flush brings a write error out now, so the check below sees it for this line and not for
    // a later one.
    m_out.flush();
    if (!m_out) {
        if (!m_failed) base::Warn("the report file {} can't be written; reports are dropped", m_file.string());
        m_failed = true;
        m_out.close();
        return false;
    }
    m_failed = false;
    m_size += length;
    return true;
}

}  // namespace Varnholt
