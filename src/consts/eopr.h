// Op-result codes. The code of a result is the CRC-32 of its name, on the client and the server
// alike; its text is in the table `settings::OpResult`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::eopr {

using Code = std::uint32_t;

/// The code of any result name. Spelt out, since zlib cannot make compile-time constants.
constexpr Code code(std::string_view name) {
    constexpr Code kPolynomial = 0xEDB88320;
    Code crc = ~Code{0};
    for (const char byte : name) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
    }
    return ~crc;
}

inline constexpr Code Ok = code("Ok");
inline constexpr Code Error = code("Error");
/// A failure after which the client returns to the login.
inline constexpr Code ErrAndLeave = code("ErrAndLeave");
/// The server's acknowledgement of a request.
inline constexpr Code MsgProcess = code("MsgProcess");
inline constexpr Code ConnectionClose = code("ConnectionClose");
inline constexpr Code BattleNoPlayer = code("BattleNoPlayer");
inline constexpr Code LoginPlayerNoPlayer = code("LoginPlayerNoPlayer");
inline constexpr Code LoginPlayerReName = code("LoginPlayerReName");
inline constexpr Code LoginReLoad = code("LoginReLoad");
inline constexpr Code LoginSaveAccPw = code("LoginSaveAccPw");
inline constexpr Code CheckNameFilter = code("CheckNameFilter");
inline constexpr Code CheckNameTooLess = code("CheckNameTooLess");
inline constexpr Code CheckNameTooLong = code("CheckNameTooLong");
inline constexpr Code SwipeNoRaid = code("SwipeNoRaid");
inline constexpr Code WealReGet = code("WealReGet");
inline constexpr Code WealValueErr = code("WealValueErr");
/// The player who holds rank 1 has nobody left to challenge.
inline constexpr Code ArenaTopRank = 4131360243;

/// Binds the names that have a text: `eopr::init(settings::opResultNames())`.
void init(const std::vector<std::string>& names);

/// The code of a name that `init` bound.
std::optional<Code> find(std::string_view name);

} // namespace qz::eopr
