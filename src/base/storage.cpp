/*
 * Keeps values under string keys in a LocalStorage, as the base64 text of an encoded Value. get()
 * and set() add that encoding on top of getString() and setString(), which pass text through as it
 * is. For the account record, set() moves the password to the credential store and get() puts it
 * back, so callers see one whole record. All access goes through file(), which opens the storage
 * when needed.
 */
#include "base/storage.h"

#include "base/import.h"
#include "base/log.h"
#include "core/digest.h"
#include "core/value_codec.h"
#include "platform/credentials.h"
#include "platform/local_storage.h"

#include <filesystem>

namespace qz::storage {
namespace {

namespace credentials = platform::credentials;

constexpr std::string_view kAccountKey = "account";
constexpr std::string_view kPasswordField = "password";

struct State {
    std::string path{platform::LocalStorage::kInMemory};
    std::optional<platform::LocalStorage> file;
};
const Module<State> state("frame.storage");

platform::LocalStorage& file() {
    if (!state->file)
        state->file.emplace(state->path);
    return *state->file;
}

/// Each storage file has a credential of its own.
std::string credentialName() {
    return state->path;
}

/// Hands the account's password to the credential store, and returns the rest of the record.
Value splitOffPassword(const Value& account) {
    // A record without a password erases the stored one; otherwise get() would attach the old
    // password to the new record.
    const Value password = account[kPasswordField];
    if (password.isNil()) {
        credentials::erase(credentialName());
        return account;
    }
    credentials::save(credentialName(), password.toString());
    // The field is erased from a clone, so the caller's record keeps its password.
    Value rest = account.clone();
    rest.erase(kPasswordField);
    return rest;
}

} // namespace

void setFile(const std::string& path) {
    // With the old storage gone, the next call of file() opens the new path.
    state->file.reset();
    // The path also names the credential, so "a/../b" and "b" have to come out the same, whatever
    // the working directory is later.
    state->path = std::filesystem::absolute(path).lexically_normal();
}

Value get(std::string_view key) {
    const std::optional<std::string> text = getString(key);
    // An empty text counts as absent, without the warning for damage.
    if (!text || text->empty())
        return {};
    const std::optional<std::string> bytes = core::base64Decode(*text);
    const std::optional<Value> value = bytes ? decodeValue(*bytes) : std::nullopt;
    if (!value) {
        log::warn("the stored value of '%s' is damaged", key);
        return {};
    }
    if (key == kAccountKey && value->isTable()) {
        if (const auto password = credentials::load(credentialName()))
            value->set(kPasswordField, *password);
    }
    return *value;
}

bool set(std::string_view key, const Value& value) {
    const Value stored = key == kAccountKey ? splitOffPassword(value) : value;
    return setString(key, core::base64Encode(encodeValue(stored)));
}

void remove(std::string_view key) {
    if (key == kAccountKey)
        credentials::erase(credentialName());
    file().removeItem(key);
}

bool isOn(std::string_view key) {
    return get(key).asBool(true);
}

std::optional<std::string> getString(std::string_view key) {
    return file().getItem(key);
}

bool setString(std::string_view key, std::string_view text) {
    return file().setItem(key, text);
}

} // namespace qz::storage
