/*
 * Keeps named secrets in a map for the run and, while the keyring is on, writes them through to
 * libsecret as well. load() tries the map before the keyring, and save() and erase() change the
 * map first, so they take effect for this run even when the keyring fails. The functions share one
 * Store, whose flag is cleared by the first keyring error.
 */
#include "platform/credentials.h"

#include "core/digest.h"
#include "core/format.h"
#include "core/log_sink.h"

#include <libsecret/secret.h>

#include <map>

namespace qz::platform::credentials {
namespace {

constexpr const char* kNameAttribute = "name";

const SecretSchema kSchema = {"org.moonquill.Credential",
                              SECRET_SCHEMA_NONE,
                              {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct Store {
    bool keyring = false;
    std::map<std::string, std::string> memory;
};

Store& store() {
    static Store instance;
    return instance;
}

/// After one failure the keyring is left alone, since every attempt can stall a frame.
void giveUpOn(GError* error) {
    if (!error)
        return;
    core::log(core::LogLevel::Warning, "KEYRING",
              format("%s; the password is remembered for this run only", error->message));
    g_error_free(error);
    store().keyring = false;
}

std::optional<std::string> loadFromKeyring(const std::string& name) {
    GError* error = nullptr;
    gchar* text = secret_password_lookup_sync(&kSchema, nullptr, &error, kNameAttribute,
                                              name.c_str(), nullptr);
    // An unknown name and a failed lookup both give a null text. Only the failure sets error, so
    // asking for a name that isn't there leaves the keyring on.
    giveUpOn(error);
    if (!text)
        return std::nullopt;
    std::optional<std::string> secret = core::base64Decode(text);
    secret_password_free(text);
    return secret;
}

} // namespace

void useKeyring(bool enabled) {
    // A whole new Store replaces the old one, so a keyring given up on after an error is tried
    // again if enabled is true.
    store() = {enabled};
}

std::optional<std::string> load(const std::string& name) {
    if (const auto found = store().memory.find(name); found != store().memory.end())
        return found->second;
    // What the keyring returns isn't put in the map, so the next load() of that name asks the
    // keyring again.
    return store().keyring ? loadFromKeyring(name) : std::nullopt;
}

void save(const std::string& name, const std::string& secret) {
    store().memory[name] = secret;
    if (!store().keyring)
        return;
    // The keyring takes text, and a session id may be any bytes.
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Moonquill account",
                               core::base64Encode(secret).c_str(), nullptr, &error, kNameAttribute,
                               name.c_str(), nullptr);
    giveUpOn(error);
}

void erase(const std::string& name) {
    store().memory.erase(name);
    if (!store().keyring)
        return;
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, nullptr, &error, kNameAttribute, name.c_str(), nullptr);
    giveUpOn(error);
}

} // namespace qz::platform::credentials
