#pragma once

#include "core/value.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// How an envelope {id, msg} travels as binary WebSocket messages ("frames"). Client and server
/// speak it alike; docs/protocol.md has the format.
namespace qz::algo {

/// The length of a piece. An envelope of up to half of it is sent whole.
inline constexpr std::size_t BLOCK_SIZE = 2048;
/// The most that one message may take up, compressed or not.
inline constexpr std::size_t kMaxMessageBytes = 4 * 1024 * 1024;

Value makeEnvelope(std::string_view name, const Value& payload);

/// The largest size logged so far for each message name.
using SizeLog = std::map<std::string, std::size_t>;

/// Calls `sender` with each frame of the envelope, in order. With a size log, a split message is
/// logged whenever it is the largest of its name.
void packMessage(const Value& envelope, const std::function<void(std::string frame)>& sender,
                 SizeLog* reportedBigMessage = nullptr);

/// The pieces so far of the split message in progress. Each connection owns one.
struct Reassembly {
    std::string pieces;
};

/// Takes one received frame, and calls `receiver` if it completes an envelope; returns whether it
/// did. The envelope is a table, but nothing more is known of its shape. A frame or message that is
/// damaged or too large is dropped with a log line.
bool unpackMessage(Reassembly& holder, std::string_view frame,
                   const std::function<void(const Value& envelope)>& receiver);

/// The tree of a payload as indented lines, with passwords masked.
std::string describeTable(const Value& table);
/// Prints describeTable() to the console.
void printTable(const Value& table);

} // namespace qz::algo
