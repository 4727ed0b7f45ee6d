#pragma once

#include <string>

#include "server/database.h"

namespace qz::server {

/// Checks who signs in. Passwords are kept only as Argon2 hashes.
class Accounts {
public:
    Accounts(Database& database, bool quickHashing);

    /// The account's id; an unknown name gets a new account. Refuses a wrong password.
    int signInOrRegister(const std::string& userName, const std::string& password);
    /// The id of an account that must exist.
    int signIn(const std::string& userName, const std::string& password) const;

private:
    std::string hash(const std::string& password) const;

    Database& mDatabase;
    bool mQuickHashing;
};

} // namespace qz::server
