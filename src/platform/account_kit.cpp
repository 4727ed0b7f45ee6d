#include "platform/account_kit.h"

#include "platform/credentials.h"
#include "platform/files.h"

#include <sodium.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace qz::platform {
namespace {

namespace files = platform::files;

constexpr std::size_t kAccountIdBytes = 4;
constexpr std::size_t kSessionIdBytes = 16;

std::string randomHex(std::size_t byteCount) {
    if (sodium_init() < 0)
        throw std::runtime_error("the system has no source of randomness");
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    std::vector<char> text(2 * byteCount + 1);
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

/// A phone's kit keeps the device's account where no other program can read it. This one keeps it
/// in a file of its own beside the game's data, which only this user may read: the game's own
/// storage file is plain, and a keyring is not always there.
std::string identityFile() {
    return files::writablePath() + "account_kit";
}

struct Identity {
    std::string accountid;
    std::string sessionid;
};

std::optional<Identity> readIdentity() {
    const std::optional<std::string> text = files::readFile(identityFile());
    if (!text)
        return std::nullopt;
    const std::size_t newline = text->find('\n');
    Identity identity{text->substr(0, newline),
                      newline == std::string::npos ? "" : text->substr(newline + 1)};
    if (identity.accountid.empty() || identity.sessionid.empty())
        return std::nullopt;
    return identity;
}

/// Earlier versions kept the identity in the credential store, which outlives a run only with a
/// keyring.
Identity keptOrMade() {
    const std::optional<std::string> account = credentials::load("account_kit.account");
    const std::optional<std::string> session = credentials::load("account_kit.session");
    if (account && session)
        return {*account, *session};
    return {randomHex(kAccountIdBytes), randomHex(kSessionIdBytes)};
}

std::optional<Identity> deviceIdentity() {
    if (std::optional<Identity> kept = readIdentity())
        return kept;
    Identity identity = keptOrMade();
    if (!files::writeFile(identityFile(), identity.accountid + "\n" + identity.sessionid,
                          files::Access::OwnerOnly))
        return std::nullopt;
    return identity;
}

} // namespace

void AccountKit::login(std::string_view customstring) {
    Answer answer;
    answer.status = std::exchange(mNextStatus, kSuccess);
    answer.customstring = customstring;
    if (answer.status == kSuccess) {
        if (std::optional<Identity> identity = deviceIdentity()) {
            answer.accountid = std::move(identity->accountid);
            answer.sessionid = std::move(identity->sessionid);
        } else {
            answer.status = kCantKeepAccount;
        }
    }
    mAnswer = std::move(answer);
}

std::optional<AccountKit::Answer> AccountKit::poll() {
    return std::exchange(mAnswer, std::nullopt);
}

} // namespace qz::platform
