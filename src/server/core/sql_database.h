#pragma once
// The server's SQLite store behind a small interface: bound parameters only, one transaction a request,
// durable on commit. The library's headers stay in the .cpp file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A cell: whole numbers, reals and texts are all the server stores. Null reads as 0.
using SqlValue = std::variant<std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

std::int64_t SqlInt(const SqlValue& value);
double SqlReal(const SqlValue& value);
std::string SqlText(const SqlValue& value);

class SqlDatabase {
public:
    /// Opens or creates the file, in write-ahead-log mode with full sync; throws std::runtime_error naming it.
    explicit SqlDatabase(const std::filesystem::path& file);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Runs one statement; returns the rows it changed.
    int Execute(std::string_view sql, const std::vector<SqlValue>& params = {});
    /// Runs several statements that take no parameters (a schema).
    void ExecuteScript(std::string_view sql);
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params = {});
    /// The first cell of the first row, if any.
    std::optional<SqlValue> QueryValue(std::string_view sql, const std::vector<SqlValue>& params = {});
    std::int64_t LastInsertId() const;

    void Begin();
    void Commit();
    void Rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace server
