/*
 * Turns a name and a password into an account id, with libsodium doing the hashing. A known name
 * goes straight to signIn, which checks the password against the stored hash; an unknown one must
 * pass the length checks first and is then stored with a fresh hash.
 */
#include "server/accounts.h"

#include <sodium.h>

#include "core/trap.h"
#include "server/refusal.h"

namespace qz::server {
namespace {

constexpr std::size_t kLongestCredential = 128;

} // namespace

Accounts::Accounts(Database& database, bool quickHashing)
    : mDatabase(database), mQuickHashing(quickHashing) {
    // sodium_init returns 1 when the library is already initialised, so a second Accounts is fine
    // and only a negative result is a failure.
    require(sodium_init() >= 0, "libsodium can't start");
}

int Accounts::signInOrRegister(const std::string& userName, const std::string& password) {
    if (mDatabase.findAccount(userName))
        return signIn(userName, password);
    for (const std::string& text : {userName, password})
        expect(!text.empty() && text.size() <= kLongestCredential, "LoginBadAccount");
    return mDatabase.addAccount(userName, hash(password)).id;
}

int Accounts::signIn(const std::string& userName, const std::string& password) const {
    const std::optional<Account> account = mDatabase.findAccount(userName);
    // The account is tested first, so the optional isn't dereferenced for an unknown name. Both
    // cases give the same refusal.
    expect(account && crypto_pwhash_str_verify(account->passwordHash.c_str(), password.data(),
                                               password.size()) == 0,
           "LoginWrongPassword");
    return account->id;
}

std::string Accounts::hash(const std::string& password) const {
    char hashed[crypto_pwhash_STRBYTES];
    const int status = crypto_pwhash_str(
        hashed, password.data(), password.size(),
        mQuickHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
        mQuickHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    require(status == 0, "not enough memory to hash a password");
    // The null-terminated string carries its own salt and cost settings, so hashes made with
    // either value of mQuickHashing verify alike.
    return hashed;
}

} // namespace qz::server
