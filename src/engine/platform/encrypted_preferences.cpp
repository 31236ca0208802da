// String preferences that are stored encrypted, under a key kept in a file only the user can read.

#include "engine/platform/encrypted_preferences.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/set_aside.h"

// The header gives the size as a plain 32 without including sodium. The secretbox calls take the
// key as a bare pointer, so a mismatch would make them read past m_key; here it stops the build.
static_assert(engine::EncryptedPreferences::kKeySize == crypto_secretbox_KEYBYTES);

namespace engine {

namespace {

// A read may return fewer bytes than asked, so this goes on until `size` is reached. A signal only
// causes a retry, while end of file counts as failure, so a short file never passes for a whole
// key.
bool ReadAll(int fd, unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Why an existing key file can't be trusted, or empty when it is fine and has been read into `key`.
std::string ReadKeyFile(const std::filesystem::path& path, std::span<unsigned char> key) {
    // O_NOFOLLOW makes the open fail on a symbolic link, so a link in place of the key file is
    // reported as a problem too.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    std::string problem;
    // The checks look at the open descriptor, not the path, so the file that is checked is the one
    // that is read.
    if (::fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
    } else if (info.st_uid != ::geteuid()) {
        problem = "owned by another user";
    } else if ((info.st_mode & 07777) != 0600) {
        // The mode has to match exactly: 0644 is refused, and so is the stricter 0400.
        problem = fmt::format("mode {:o} instead of 600", info.st_mode & 07777);
    } else if (info.st_size != static_cast<off_t>(key.size())) {
        problem = fmt::format("{} bytes instead of {}", info.st_size, key.size());
    } else if (!ReadAll(fd, key.data(), key.size())) {
        problem = "could not be read";
    }
    ::close(fd);
    return problem;
}

// Writes a fresh key beside the target and moves it into place only when whole, so no reader ever sees half a
// key and an existing file is never replaced.
bool CreateKeyFile(const std::filesystem::path& path, std::span<unsigned char> key) {
    // The key is made in the caller's buffer and then written out, so on success memory and file
    // agree.
    randombytes_buf(key.data(), key.size());
    std::filesystem::path partial = path.string() + ".new";
    ::unlink(partial.c_str());  // left by a program that died while writing; it never held a key in use
    int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The umask can take bits away from the mode given to open; fchmod restores the exact 0600
    // that ReadKeyFile demands on the next start. The fsync puts the bytes on disk before the file
    // gets its final name.
    bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !RenameNoReplace(partial, path)) {
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace

EncryptedPreferences::EncryptedPreferences(Preferences& store, const std::filesystem::path& keyFile) : m_store(store) {
    // Has to come before any other sodium call. A result of 1 means it was already started, so
    // only negative values are errors.
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library could not start");
    std::error_code code;
    // symlink_status looks at the link itself, so a dangling link counts as existing and goes
    // through ReadKeyFile, which refuses it.
    if (std::filesystem::exists(std::filesystem::symlink_status(keyFile, code))) {
        std::string problem = ReadKeyFile(keyFile, m_key);
        if (problem.empty()) return;
        std::optional<std::filesystem::path> moved = SetAside(keyFile, "rejected");
        // While the bad file still holds the name, no new key can be put there, so the constructor
        // gives up.
        if (!moved)
            throw std::runtime_error(fmt::format("The key file {} is unusable ({})", keyFile.string(), problem));
        base::Error("The key file {} was unusable ({}); kept as {}. Values encrypted under it can't be read",
                    keyFile.string(), problem, moved->filename().string());
    }
    if (!CreateKeyFile(keyFile, m_key)) {
        throw std::runtime_error(
            fmt::format("The key file {} can't be created: {}", keyFile.string(), std::strerror(errno)));
    }
    base::Log("Made a new key file {}", keyFile.string());
}

EncryptedPreferences::~EncryptedPreferences() { sodium_memzero(m_key.data(), m_key.size()); }

// The result is base64 of nonce, tag and ciphertext in that order. For key "hp" and value "100"
// the plain text is 2 + 1 + 3 = 6 bytes, the box 24 + 16 + 6 = 46, and the text 64 characters.
std::string EncryptedPreferences::Seal(std::string_view key, std::string_view value) const {
    // The key name leads the sealed text, which ties each value to the key it was stored under.
    std::string plain = fmt::format("{}{}{}", key, '\0', value);
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    // The nonce isn't secret, but it must not repeat under one key. It leads the box so that Open
    // can find it.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), box.data(), m_key.data());
    sodium_memzero(plain.data(), plain.size());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

// Undoes Seal step by step. `value` is written only when every check has passed.
bool EncryptedPreferences::Open(std::string_view key, std::string_view sealed, std::string& value) const {
    std::vector<unsigned char> box(sealed.size());
    size_t boxSize = 0;
    // With no characters to ignore and no end pointer, a stray character anywhere makes decoding
    // fail. The length check keeps the subtraction below from wrapping round.
    if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &boxSize, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        boxSize < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return false;
    }
    std::string plain(boxSize - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES, boxSize - crypto_secretbox_NONCEBYTES,
                                   box.data(), m_key.data()) != 0) {
        return false;
    }
    // The zero byte marks where the key name ends. Text sealed under "hpmax" and copied to "hp"
    // also starts with "hp", but the next byte is "m", so it is refused. An empty value passes,
    // since the zero alone makes the text longer than the key.
    if (plain.size() <= key.size() || std::string_view(plain).substr(0, key.size()) != key ||
        plain[key.size()] != '\0') {
        sodium_memzero(plain.data(), plain.size());
        return false;
    }
    value = plain.substr(key.size() + 1);
    sodium_memzero(plain.data(), plain.size());
    return true;
}

// Every read goes through here: the store is asked whether the key exists, then the cache is
// tried, and only then is the value decrypted. The pointer leads into m_opened and holds until
// that entry is erased or overwritten; adding other keys doesn't move it.
const std::string* EncryptedPreferences::Find(std::string_view key) const {
    if (!m_store.HasKey(key)) {
        // The store may have been cleared underneath this wrapper.
        if (auto cached = m_opened.find(key); cached != m_opened.end()) m_opened.erase(cached);
        return nullptr;
    }
    if (auto cached = m_opened.find(key); cached != m_opened.end()) return &cached->second;
    std::string sealed = m_store.GetString(key);
    std::string value;
    if (!Open(key, sealed, value)) {
        // insert reports true only for a key not yet in the set, so a bad value read every frame
        // is logged once, until a new value is stored.
        if (m_reported.insert(std::string(key)).second) {
            base::Warn("Encrypted preference {} can't be decrypted; read as absent", key);
        }
        return nullptr;
    }
    return &m_opened.emplace(std::string(key), std::move(value)).first->second;
}

std::string EncryptedPreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

void EncryptedPreferences::SetString(std::string_view key, std::string_view value) {
    auto cached = m_opened.find(key);
    if (cached != m_opened.end() && cached->second == value) return;
    // The cache changes after the store call, so an exception on the way leaves it as it was.
    m_store.SetString(key, Seal(key, value));
    if (auto reported = m_reported.find(key); reported != m_reported.end()) m_reported.erase(reported);
    m_opened.insert_or_assign(std::string(key), std::string(value));
}

// Decrypts the value if it isn't cached yet, so this can log the warning too.
bool EncryptedPreferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void EncryptedPreferences::DeleteKey(std::string_view key) {
    if (auto cached = m_opened.find(key); cached != m_opened.end()) m_opened.erase(cached);
    m_store.DeleteKey(key);
}

void EncryptedPreferences::Batch::SetString(std::string_view key, std::string_view value) {
    m_store.SetString(key, m_owner.Seal(key, value));
    // The plain value waits here, outside the cache, because the transaction may still fail.
    m_plain.emplace_back(std::string(key), std::string(value));
}

void EncryptedPreferences::Batch::DeleteKey(std::string_view key) {
    m_store.DeleteKey(key);
    // An empty optional marks a deletion.
    m_plain.emplace_back(std::string(key), std::nullopt);
}

bool EncryptedPreferences::Write(const std::function<void(Batch&)>& fill) {
    std::vector<std::pair<std::string, std::optional<std::string>>> plain;
    bool stored = m_store.Write([&](Preferences::Batch& store) {
        Batch batch(*this, store);
        fill(batch);
        // The batch ends with this lambda, so its list is moved out for use after the commit.
        plain = std::move(batch.m_plain);
    });
    // Nothing has touched the cache yet, so it still matches the old stored values.
    if (!stored) return false;
    // Replayed in the order given, so the last change to a key wins: a set followed by a delete
    // leaves no entry.
    for (auto& [key, value] : plain) {
        if (auto reported = m_reported.find(key); reported != m_reported.end()) m_reported.erase(reported);
        if (value) {
            m_opened.insert_or_assign(key, std::move(*value));
        } else if (auto cached = m_opened.find(key); cached != m_opened.end()) {
            m_opened.erase(cached);
        }
    }
    return true;
}

}  // namespace engine
