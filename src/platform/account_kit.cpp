#include "platform/account_kit.h"

#include "platform/credentials.h"

#include <sodium.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace qz::platform {
namespace {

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

std::string loadOrMake(const std::string& name, std::size_t byteCount) {
    if (const std::optional<std::string> kept = credentials::load(name))
        return *kept;
    const std::string made = randomHex(byteCount);
    credentials::save(name, made);
    return made;
}

} // namespace

void AccountKit::login(std::string_view customstring) {
    Answer answer;
    answer.status = std::exchange(mNextStatus, kSuccess);
    answer.customstring = customstring;
    if (answer.status == kSuccess) {
        answer.accountid = loadOrMake("account_kit.account", kAccountIdBytes);
        answer.sessionid = loadOrMake("account_kit.session", kSessionIdBytes);
    }
    mAnswer = std::move(answer);
}

std::optional<AccountKit::Answer> AccountKit::poll() {
    return std::exchange(mAnswer, std::nullopt);
}

} // namespace qz::platform
