#pragma once
// Stores described records in tables whose columns are the records' field names, so the schema of the
// player state follows the wire records and no list is written out twice.

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "server/core/sql_database.h"

namespace server {

namespace record_detail {

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class V>
constexpr bool kStorable = std::is_arithmetic_v<V> || std::is_same_v<V, std::string>;

template <class V>
SqlValue ToCell(const V& value) {
    if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<double>(value);
    else
        return value;
}

template <class V>
V FromCell(const SqlValue& cell) {
    if constexpr (std::is_same_v<V, bool>) {
        return SqlInt(cell) != 0;
    } else if constexpr (std::is_integral_v<V>) {
        // Saturate: a stored value never turns into undefined behaviour on the way out.
        std::int64_t wide = SqlInt(cell);
        if (wide < static_cast<std::int64_t>(std::numeric_limits<V>::min())) return std::numeric_limits<V>::min();
        if (wide > static_cast<std::int64_t>(std::numeric_limits<V>::max())) return std::numeric_limits<V>::max();
        return static_cast<V>(wide);
    } else if constexpr (std::is_floating_point_v<V>) {
        double real = SqlReal(cell);
        if (!std::isfinite(real)) return V{0};
        if (std::fabs(real) > static_cast<double>(std::numeric_limits<V>::max()))
            return real > 0 ? std::numeric_limits<V>::max() : std::numeric_limits<V>::lowest();
        return static_cast<V>(real);
    } else {
        return SqlText(cell);
    }
}

template <class V>
constexpr const char* SqlType() {
    if constexpr (std::is_floating_point_v<V>)
        return "REAL NOT NULL DEFAULT 0";
    else if constexpr (std::is_same_v<V, std::string>)
        return "TEXT NOT NULL DEFAULT ''";
    else
        return "INTEGER NOT NULL DEFAULT 0";
}

}  // namespace record_detail

/// One table of records of type T, owned by a player or a knight. `owner` names the owner's column: a
/// field of the record, or else a column of its own ahead of the fields. `keys` are the columns after the
/// owner that make an entry unique.
template <class T>
class RecordTable {
public:
    RecordTable(std::string name, std::string owner, std::vector<std::string> keys)
        : m_name(std::move(name)), m_owner(std::move(owner)), m_keys(std::move(keys)) {
        m_ownerIsField = false;
        boost::mp11::mp_for_each<record_detail::Members<T>>([&](auto member) {
            using V = std::decay_t<decltype(std::declval<T&>().*member.pointer)>;
            if constexpr (record_detail::kStorable<V>) {
                m_fields.emplace_back(member.name);
                if (m_owner == member.name) m_ownerIsField = true;
            }
        });
        m_columns = m_ownerIsField ? m_fields : Prepend(m_owner, m_fields);
        m_keyColumns = Prepend(m_owner, m_keys);
    }

    const std::string& Name() const { return m_name; }

    std::string CreateSql() const {
        std::string columns;
        if (!m_ownerIsField) columns += fmt::format("{} INTEGER NOT NULL DEFAULT 0, ", m_owner);
        boost::mp11::mp_for_each<record_detail::Members<T>>([&](auto member) {
            using V = std::decay_t<decltype(std::declval<T&>().*member.pointer)>;
            if constexpr (record_detail::kStorable<V>)
                columns += fmt::format("{} {}, ", member.name, record_detail::SqlType<V>());
        });
        return fmt::format("CREATE TABLE IF NOT EXISTS {} ({}PRIMARY KEY ({}));\n", m_name, columns,
                           fmt::join(m_keyColumns, ", "));
    }

    /// Writes the entry over the one with the same owner and keys; the owner's field is set to `owner`.
    void Put(SqlDatabase& db, std::int64_t owner, const T& record) const {
        std::vector<SqlValue> values;
        if (!m_ownerIsField) values.emplace_back(owner);
        boost::mp11::mp_for_each<record_detail::Members<T>>([&](auto member) {
            using V = std::decay_t<decltype(std::declval<T&>().*member.pointer)>;
            if constexpr (record_detail::kStorable<V>) {
                if (m_ownerIsField && m_owner == member.name)
                    values.emplace_back(owner);
                else
                    values.push_back(record_detail::ToCell(record.*member.pointer));
            }
        });
        db.Execute(InsertSql(), values);
    }

    /// The owner's entries in key order; `extraWhere` ("AND ...") narrows them with `extra` parameters.
    std::vector<T> Select(SqlDatabase& db, std::int64_t owner, std::string_view extraWhere = {},
                          std::vector<SqlValue> extra = {}) const {
        std::vector<SqlValue> params{owner};
        params.insert(params.end(), extra.begin(), extra.end());
        std::vector<T> records;
        for (const SqlRow& row :
             db.Query(fmt::format("SELECT {} FROM {} WHERE {} = ? {} ORDER BY {}", fmt::join(m_fields, ", "), m_name,
                                  m_owner, extraWhere, fmt::join(m_keyColumns, ", ")),
                      params)) {
            T record{};
            std::size_t column = 0;
            boost::mp11::mp_for_each<record_detail::Members<T>>([&](auto member) {
                using V = std::decay_t<decltype(std::declval<T&>().*member.pointer)>;
                if constexpr (record_detail::kStorable<V>)
                    record.*member.pointer = record_detail::FromCell<V>(row[column++]);
            });
            records.push_back(std::move(record));
        }
        return records;
    }

    /// Removes every entry of the owner.
    void Delete(SqlDatabase& db, std::int64_t owner) const {
        db.Execute(fmt::format("DELETE FROM {} WHERE {} = ?", m_name, m_owner), {owner});
    }

private:
    static std::vector<std::string> Prepend(const std::string& first, const std::vector<std::string>& rest) {
        std::vector<std::string> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    }

    std::string InsertSql() const {
        std::vector<std::string> marks(m_columns.size(), "?");
        return fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", m_name, fmt::join(m_columns, ", "),
                           fmt::join(marks, ", "));
    }

    std::string m_name;
    std::string m_owner;
    std::vector<std::string> m_keys;
    bool m_ownerIsField = false;
    std::vector<std::string> m_fields;      // the record's storable fields, in declaration order
    std::vector<std::string> m_columns;     // what an insert writes
    std::vector<std::string> m_keyColumns;  // owner, then keys
};

}  // namespace server
