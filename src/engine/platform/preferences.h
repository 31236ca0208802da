#pragma once
// Settings and small saved values that outlive the program, kept in one SQLite file.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every set is written at once in its own transaction; reads come from a copy in memory. A store that is not
/// a database or fails its integrity check is set aside beside itself and a fresh one starts.
class Preferences {
public:
    /// Opens or creates the store. Throws std::runtime_error naming the file when not even a fresh store can
    /// be made there (an unreadable folder, a full disk).
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// A key that is missing or holds another type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Changes gathered by `Write`, stored together once the gathering function returns.
    class Batch {
    public:
        void SetInt(std::string_view key, int value);
        void SetString(std::string_view key, std::string_view value);
        void DeleteKey(std::string_view key);

    private:
        friend class Preferences;
        struct Change {
            std::string key;
            std::optional<int> number;
            std::optional<std::string> text;  // neither: the key is deleted
        };
        std::vector<Change> m_changes;
    };

    /// Stores every change that `fill` gathers in one transaction: either all of them or, when `fill` throws or
    /// the store fails, none, and the old values stay. False (logged) in the second case.
    bool Write(const std::function<void(Batch&)>& fill);

    /// Sets are durable already; this also folds the write-ahead log into the main file.
    void Save();

    const std::filesystem::path& File() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
