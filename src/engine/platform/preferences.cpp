// Settings and small saved values that outlive the program, kept in one SQLite file.
//
// The store runs in write-ahead-log mode with full sync: a set is one append and one fsync of the log, so it is
// durable when the call returns, and a program killed mid-write leaves either the old value or the new one
// (an unfinished log frame is ignored on the next open). The rollback journal gives the same guarantee but
// creates, syncs and deletes a journal file on every set, several times the cost for the many small writes a
// game makes.

#include "engine/platform/preferences.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <variant>

#include "base/log.h"
#include "engine/platform/set_aside.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// Thrown while loading when the file itself is bad, as opposed to the folder or disk.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The low byte is SQLite's primary code, so extended codes match too: 779, a corrupt index, gives
// 11, SQLITE_CORRUPT. SQLITE_ERROR counts because a sound database whose `preferences` table lacks
// the expected columns fails that way when the query is prepared.
bool IsDamage(const SQLite::Exception& e) {
    int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_FORMAT;
}

// SQLite integers have 64 bits, so a stored 3000000000 reads as 2147483647 instead of wrapping to
// a negative number.
int SaturateToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// Holds the open database and the map that answers all reads. `Load` fills the map once; after
// that the file is only written, so each change has to reach both.
struct Preferences::Impl {
    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> db;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;

    void Load() {
        db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Runs before anything is written to the file. A new, empty file passes as "ok"; a file
        // that is no database makes SQLite throw instead, which the constructor sorts out with
        // `IsDamage`.
        std::string check = db->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") throw DamagedStore(fmt::format("integrity check failed: {}", check));
        db->execAndGet("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=FULL");
        // The value column has no declared type, so SQLite keeps each value as it was bound: 1
        // stays an integer and 1.0 a real. The switch below relies on this to tell int from float.
        db->exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        SQLite::Statement query(*db, "SELECT key, value FROM preferences");
        while (query.executeStep()) {
            std::string key = query.getColumn(0).getString();
            SQLite::Column column = query.getColumn(1);
            switch (column.getType()) {
                case SQLITE_INTEGER: values.emplace(key, SaturateToInt(column.getInt64())); break;
                case SQLITE_FLOAT: values.emplace(key, static_cast<float>(column.getDouble())); break;
                case SQLITE_TEXT: values.emplace(key, column.getString()); break;
                // NULL and blobs land here. The row stays in the file, but the key counts as
                // missing.
                default: base::Warn("Preference {} in {} has no usable value; skipped", key, file.string());
            }
        }
    }

    void SetAsideDamaged(const std::string& why) {
        // Closes the connection before the files move, since an open one would go on using them
        // under their new names. The map may hold rows read before the damage showed, so it is
        // emptied as well.
        db.reset();
        values.clear();
        // The log and index belong to the damaged file: a fresh store must not replay them.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path extra = file.string() + suffix;
            if (std::filesystem::exists(extra)) SetAside(extra, "damaged");
        }
        std::optional<std::filesystem::path> moved = SetAside(file, "damaged");
        // With the damaged file still in place no fresh store can start, so this ends the
        // constructor.
        if (!moved) throw std::runtime_error(fmt::format("The preferences {} are damaged ({})", file.string(), why));
        base::Warn("The preferences {} were damaged ({}); kept as {}, starting with defaults", file.string(), why,
                   moved->filename().string());
    }

    // Runs one statement in its own transaction, with `bind` filling in its placeholders. If
    // anything throws before the commit, the transaction's destructor rolls it back.
    template <class Bind>
    void Write(std::string_view key, const char* sql, Bind bind) {
        if (!db) return;
        try {
            SQLite::Transaction transaction(*db);
            SQLite::Statement statement(*db, sql);
            bind(statement);
            statement.exec();
            transaction.commit();
        } catch (const SQLite::Exception& e) {
            base::Error("Could not save preference {} in {}: {}", key, file.string(), e.what());
        }
    }

    void Store(std::string_view key, Value value) {
        auto found = values.find(key);
        // The variants compare type as well as value, so int 1 over float 1.0 is still written.
        if (found != values.end() && found->second == value) return;  // a frame may set the same value again
        Write(
            key,
            "INSERT INTO preferences (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
            [&](SQLite::Statement& s) {
                s.bind(1, std::string(key));
                std::visit(
                    [&](const auto& v) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                            // Every float fits a double exactly, so the cast back in `Load` gives
                            // the same number.
                            s.bind(2, static_cast<double>(v));
                        } else {
                            s.bind(2, v);
                        }
                    },
                    value);
            });
        // `Write` doesn't touch the map, so `found` is still valid here.
        if (found != values.end()) {
            found->second = std::move(value);
        } else {
            values.emplace(std::string(key), std::move(value));
        }
    }

    template <class T>
    const T* Find(std::string_view key) const {
        auto found = values.find(key);
        // get_if gives null for another type, so a key set as int 3 looks missing to `GetFloat`.
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }
};

void Preferences::Batch::SetInt(std::string_view key, int value) {
    m_changes.push_back({std::string(key), value, std::nullopt});
}

void Preferences::Batch::SetString(std::string_view key, std::string_view value) {
    m_changes.push_back({std::string(key), std::nullopt, std::string(value)});
}

void Preferences::Batch::DeleteKey(std::string_view key) {
    m_changes.push_back({std::string(key), std::nullopt, std::nullopt});
}

// `fill` only gathers changes, before the transaction begins, so when it throws there is nothing
// to undo. Changes apply in the order gathered: setting a key and then deleting it leaves it
// absent.
bool Preferences::Write(const std::function<void(Batch&)>& fill) {
    Batch batch;
    try {
        fill(batch);
    } catch (const std::exception& e) {
        base::Error("Preferences in {} left unchanged: {}", m_impl->file.string(), e.what());
        return false;
    }
    if (!m_impl->db) return false;
    try {
        SQLite::Transaction transaction(*m_impl->db);
        SQLite::Statement set(*m_impl->db,
                              "INSERT INTO preferences (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET "
                              "value = excluded.value");
        SQLite::Statement erase(*m_impl->db, "DELETE FROM preferences WHERE key = ?");
        for (const Batch::Change& change : batch.m_changes) {
            // Tests whether a value is present, not what it is: 0 and an empty string are stored,
            // not deleted.
            SQLite::Statement& statement = change.number || change.text ? set : erase;
            // A statement that has run must be reset before it can be bound again. Old bindings
            // survive the reset, but each pass binds every placeholder anew.
            statement.reset();
            statement.bind(1, change.key);
            if (change.number) statement.bind(2, *change.number);
            if (change.text) statement.bind(2, *change.text);
            statement.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        base::Error("Preferences in {} left unchanged: {}", m_impl->file.string(), e.what());
        return false;
    }
    // Memory follows only a committed write, so a failed one leaves reads as they were.
    for (Batch::Change& change : batch.m_changes) {
        if (change.number)
            m_impl->values.insert_or_assign(change.key, *change.number);
        else if (change.text)
            m_impl->values.insert_or_assign(change.key, std::move(*change.text));
        else if (auto found = m_impl->values.find(change.key); found != m_impl->values.end())
            m_impl->values.erase(found);
    }
    return true;
}

// Tries to load at most twice. Damage moves the file away and leads to the second try.
Preferences::Preferences(const std::filesystem::path& file) : m_impl(std::make_unique<Impl>()) {
    m_impl->file = file;
    try {
        m_impl->Load();
        return;
    } catch (const DamagedStore& e) {
        m_impl->SetAsideDamaged(e.what());
    } catch (const SQLite::Exception& e) {
        // A locked file or an unreadable folder says nothing against the contents, so the file
        // stays where it is and the caller gets the error.
        if (!IsDamage(e)) {
            throw std::runtime_error(fmt::format("The preferences {} can't be opened: {}", file.string(), e.what()));
        }
        m_impl->SetAsideDamaged(e.what());
    }
    try {
        // Any failure is final now, damage included, so there is no endless round of setting
        // aside.
        m_impl->Load();
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("The preferences {} can't be created: {}", file.string(), e.what()));
    }
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = m_impl->Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = m_impl->Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = m_impl->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { m_impl->Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, which would read back as nothing at all.
    if (std::isnan(value)) {
        base::Error("Preference {} not saved: its value is not a number", key);
        return;
    }
    m_impl->Store(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) { m_impl->Store(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return m_impl->values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    auto found = m_impl->values.find(key);
    if (found == m_impl->values.end()) return;
    m_impl->values.erase(found);
    m_impl->Write(key, "DELETE FROM preferences WHERE key = ?",
                  [&](SQLite::Statement& s) { s.bind(1, std::string(key)); });
}

void Preferences::DeleteAll() {
    m_impl->values.clear();
    // "(all)" only stands in for the key in the error message.
    m_impl->Write("(all)", "DELETE FROM preferences", [](SQLite::Statement&) {});
}

void Preferences::Save() {
    if (!m_impl->db) return;
    try {
        // TRUNCATE also cuts the log to zero length once it is copied. If this fails, committed
        // sets are still in the log.
        m_impl->db->execAndGet("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& e) {
        base::Error("Could not save the preferences {}: {}", m_impl->file.string(), e.what());
    }
}

const std::filesystem::path& Preferences::File() const { return m_impl->file; }

}  // namespace engine
