#pragma once
// String preferences that are stored encrypted, under a key kept in a file only the user can read.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/preferences.h"

namespace engine {

/// Values live in the wrapped store under the same keys, each sealed with its own random nonce and bound to its
/// key, so a value copied to another key or edited reads as absent. Values are never logged.
class EncryptedPreferences {
public:
    static constexpr size_t kKeySize = 32;

    /// Loads the key from `keyFile`, or makes one. A key file that is not a regular file of the right size,
    /// owned by the user and readable by the user alone is set aside (never deleted) and replaced, which makes
    /// every value sealed under it unreadable; that is logged as an error. Throws std::runtime_error when no
    /// key can be had at all.
    EncryptedPreferences(Preferences& store, const std::filesystem::path& keyFile);
    ~EncryptedPreferences();
    EncryptedPreferences(const EncryptedPreferences&) = delete;
    EncryptedPreferences& operator=(const EncryptedPreferences&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    /// False as well for a value that can't be decrypted.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Changes gathered by `Write`, sealed as they are given.
    class Batch {
    public:
        void SetString(std::string_view key, std::string_view value);
        void DeleteKey(std::string_view key);

    private:
        friend class EncryptedPreferences;
        Batch(const EncryptedPreferences& owner, Preferences::Batch& store) : m_owner(owner), m_store(store) {}
        const EncryptedPreferences& m_owner;
        Preferences::Batch& m_store;
        std::vector<std::pair<std::string, std::optional<std::string>>> m_plain;
    };

    /// Stores every value `fill` gathers in one transaction of the wrapped store: all of them, or none when
    /// `fill` throws or the store fails (false, logged), and the old values stay readable.
    bool Write(const std::function<void(Batch&)>& fill);

private:
    std::string Seal(std::string_view key, std::string_view value) const;
    bool Open(std::string_view key, std::string_view sealed, std::string& value) const;
    const std::string* Find(std::string_view key) const;

    Preferences& m_store;
    std::array<unsigned char, kKeySize> m_key{};
    mutable std::map<std::string, std::string, std::less<>> m_opened;  // plain values already decrypted
    mutable std::set<std::string, std::less<>> m_reported;             // keys whose value was unreadable
};

}  // namespace engine
