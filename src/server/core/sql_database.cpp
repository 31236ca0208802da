// The server's SQLite store.

#include "server/core/sql_database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/format.h>

#include <optional>
#include <unordered_map>

namespace server {

// Wraps one SQLite connection behind plain values: parameters are bound into a prepared statement
// cached by its SQL text, and cells come back as integers, reals or texts. Execute and Query both
// go through Impl::Prepare, which rewinds the cached statement, and reset it again after a normal
// run. Begin, Commit and Rollback are plain SQL on that same connection, so what runs between them
// belongs to one transaction. The converters here read a cell whatever kind it holds, which
// matters because SQLite may return a whole number where a real is expected.
std::int64_t SqlInt(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* real = std::get_if<double>(&value)) {
        // Saturate rather than convert a value that does not fit.
        if (!(*real == *real)) return 0;
        // Casting a double outside the integer's range is undefined. INT64_MAX is about 9.223e18,
        // so this bound stops a little short of it: 9.21e18 already saturates.
        if (*real >= 9.2e18) return INT64_MAX;
        if (*real <= -9.2e18) return INT64_MIN;
        // Truncates toward zero: 3.9 gives 3 and -3.9 gives -3.
        return static_cast<std::int64_t>(*real);
    }
    // A text is not parsed, so even "12" reads as 0.
    return 0;
}

// Whole numbers beyond 2^53 may be rounded here, and a text reads as 0.
double SqlReal(const SqlValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
    return 0;
}

std::string SqlText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return fmt::format("{}", std::get<double>(value));
}

// Members are destroyed in reverse order, so the cached statements are finalized before the
// connection they belong to closes. Keep `db` declared first.
struct SqlDatabase::Impl {
    SQLite::Database db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements;

    explicit Impl(const std::filesystem::path& file)
        : db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {}

    // The result refers to the cache entry, so another Prepare of the same text rewinds it under
    // the caller. Entries are never dropped: changing values belong in `params`, since each
    // distinct text adds a statement for good.
    SQLite::Statement& Prepare(std::string_view sql, const std::vector<SqlValue>& params) {
        auto found = statements.find(std::string(sql));
        if (found == statements.end())
            found =
                statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(db, std::string(sql))).first;
        SQLite::Statement& statement = *found->second;
        // A run that threw may have skipped its own reset, and a statement must be reset before it
        // can be bound again. Resetting keeps old bindings, so they are cleared separately;
        // otherwise a call with fewer parameters would reuse earlier values.
        statement.reset();
        statement.clearBindings();
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite counts parameters from 1, so params[0] fills the first placeholder.
            int index = static_cast<int>(i + 1);
            std::visit(
                [&](const auto& value) {
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, std::int64_t>)
                        statement.bind(index, static_cast<int64_t>(value));
                    else if constexpr (std::is_same_v<V, double>)
                        statement.bind(index, value);
                    else
                        statement.bind(index, value);
                },
                params[i]);
        }
        return statement;
    }
};

SqlDatabase::SqlDatabase(const std::filesystem::path& file) {
    try {
        m_impl = std::make_unique<Impl>(file);
        m_impl->db.exec("PRAGMA journal_mode=WAL");
        // With the write-ahead log, only FULL syncs the log at each commit.
        m_impl->db.exec("PRAGMA synchronous=FULL");
        // SQLite keeps this setting per connection, so it has to be set on every open.
        m_impl->db.exec("PRAGMA foreign_keys=ON");
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        m_impl->db.setBusyTimeout(2000);
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("the server's store {} can't be opened: {}", file.string(), e.what()));
    }
}

SqlDatabase::~SqlDatabase() = default;

int SqlDatabase::Execute(std::string_view sql, const std::vector<SqlValue>& params) {
    SQLite::Statement& statement = m_impl->Prepare(sql, params);
    int changed = statement.exec();
    // Leaves no lock or open cursor behind while the statement waits in the cache.
    statement.reset();
    return changed;
}

void SqlDatabase::ExecuteScript(std::string_view sql) { m_impl->db.exec(std::string(sql)); }

// Copies the whole result before returning, so the rows outlive the statement. A NULL cell becomes
// integer 0; a caller that must tell the two apart has to test for NULL in the SQL.
std::vector<SqlRow> SqlDatabase::Query(std::string_view sql, const std::vector<SqlValue>& params) {
    SQLite::Statement& statement = m_impl->Prepare(sql, params);
    std::vector<SqlRow> rows;
    while (statement.executeStep()) {
        SqlRow row;
        int columns = statement.getColumnCount();
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            SQLite::Column column = statement.getColumn(c);
            if (column.isInteger())
                row.emplace_back(static_cast<std::int64_t>(column.getInt64()));
            else if (column.isFloat())
                row.emplace_back(column.getDouble());
            else if (column.isNull())
                row.emplace_back(std::int64_t{0});
            else
                row.emplace_back(column.getString());
        }
        rows.push_back(std::move(row));
    }
    statement.reset();
    return rows;
}

// Empty means that no row came back, not that the cell was NULL: SELECT MAX(x) over an empty table
// returns one NULL row and so gives 0.
std::optional<SqlValue> SqlDatabase::QueryValue(std::string_view sql, const std::vector<SqlValue>& params) {
    std::vector<SqlRow> rows = Query(sql, params);
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return rows.front().front();
}

std::int64_t SqlDatabase::LastInsertId() const { return m_impl->db.getLastInsertRowid(); }

// IMMEDIATE takes the write lock at once, so a clash with another writer shows up here and not
// halfway through the request. SQLite refuses a BEGIN inside an open transaction, so calls can't
// nest.
void SqlDatabase::Begin() { m_impl->db.exec("BEGIN IMMEDIATE"); }
void SqlDatabase::Commit() { m_impl->db.exec("COMMIT"); }
void SqlDatabase::Rollback() {
    if (!m_impl->db.getHandle()) return;
    try {
        m_impl->db.exec("ROLLBACK");
    } catch (const std::exception&) {
        // Nothing was open: a failed BEGIN leaves nothing to undo.
    }
}

}  // namespace server
