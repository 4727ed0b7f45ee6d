/*
 * Turns envelopes into frames and frames back into envelopes. On the way out an envelope is
 * encoded, then either sent whole or compressed and cut into pieces, each an encoded table of its
 * own. On the way in the pieces gather in the caller's Reassembly until one is marked as the last,
 * and the joined bytes are decompressed and decoded. Pieces carry neither a number nor a message
 * name, so they must arrive in the order sent, and two split messages must not mix on one
 * connection. A separate tree writer renders payloads as readable text.
 */
#include "network/framing.h"

#include "core/format.h"
#include "core/log_sink.h"
#include "core/value_codec.h"

#include <lz4frame.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace qz::algo {
namespace {

constexpr std::string_view kPieceKey = "@split@";
constexpr std::string_view kFinishKey = "finish";

void warn(std::string_view text) {
    core::log(core::LogLevel::Warning, core::kScriptTag, text);
}

std::string compress(std::string_view bytes) {
    // Sized for the worst case and cut to the real length afterwards. The result is either a size
    // or an error code, so it is tested before it is used as a length.
    std::string packed(LZ4F_compressFrameBound(bytes.size(), nullptr), '\0');
    const std::size_t size =
        LZ4F_compressFrame(packed.data(), packed.size(), bytes.data(), bytes.size(), nullptr);
    if (LZ4F_isError(size))
        throw std::runtime_error(LZ4F_getErrorName(size));
    packed.resize(size);
    return packed;
}

/// Nothing unless the input is exactly one LZ4 frame whose contents are within the limit.
std::optional<std::string> decompress(std::string_view packed) {
    LZ4F_dctx* context = nullptr;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION)))
        return std::nullopt;
    // Frees the context on every way out of the loop below.
    const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> owner(
        context, LZ4F_freeDecompressionContext);

    std::string bytes;
    std::array<char, 16 * 1024> chunk;
    for (;;) {
        std::size_t written = chunk.size();
        std::size_t read = packed.size();
        const std::size_t expected =
            LZ4F_decompress(context, chunk.data(), &written, packed.data(), &read, nullptr);
        // Checked before the chunk is appended, so a small input that expands hugely is stopped
        // early. With 4096 bytes of room left, a chunk of 4096 is taken and one of 4097 refused.
        if (LZ4F_isError(expected) || bytes.size() + written > kMaxMessageBytes)
            return std::nullopt;
        bytes.append(chunk.data(), written);
        packed.remove_prefix(read);
        // Zero means that the frame is complete; bytes left over after it make the whole input
        // invalid.
        if (expected == 0)
            return packed.empty() ? std::optional(std::move(bytes)) : std::nullopt;
        // A truncated frame ends up here: no input is left and no output comes, and without this
        // test the loop would never end.
        if (read == 0 && written == 0)
            return std::nullopt;
    }
}

void reportSize(SizeLog& reported, const std::string& name, std::size_t size, std::size_t packed) {
    // A new name starts at 0, so its first message is logged. Sizes of 3000, 2500 and 4000 then
    // log the first and the third.
    std::size_t& largest = reported[name];
    if (size <= largest)
        return;
    largest = size;
    core::log(core::LogLevel::Must, core::kScriptTag,
              format("msg %s: original size %d, compressed size %d", name, size, packed));
}

/// Nil, after a log line, for bytes that are no table.
Value decodeTable(std::string_view bytes) {
    const Value table = decodeValue(bytes).value_or(Value());
    if (table.isTable())
        return table;
    warn(format("dropped %d bytes that do not decode to a message", bytes.size()));
    return {};
}

/// The envelope that this piece completes, or nil.
Value addPiece(Reassembly& holder, const Value& record) {
    const std::string piece = record[kPieceKey].asString();
    // The limit here is on the compressed bytes; decompress applies it again to the contents.
    // Clearing the holder lets the next message start empty.
    if (!record[kPieceKey].isString() || holder.pieces.size() + piece.size() > kMaxMessageBytes) {
        holder = {};
        warn("dropped a split message that is malformed or too large");
        return {};
    }
    holder.pieces += piece;
    if (!record[kFinishKey].truthy())
        return {};

    // The holder is emptied before the result is known, so a damaged message leaves nothing behind
    // for the next one.
    const std::optional<std::string> bytes = decompress(std::exchange(holder.pieces, {}));
    if (!bytes) {
        warn("接受消息出错，payload是nil！");
        return {};
    }
    return decodeTable(*bytes);
}

// Serves a single write(), since the text and the tables already met stay in it.
class TreeWriter {
public:
    std::string write(const Value& root) {
        writeNode("", "Value", "Value", root);
        // Drops the line break that writeNode puts after every node, the root included.
        mText.pop_back();
        return mText;
    }

private:
    // Compares whole keys and minds their case, so a password sent under another key has to be
    // added here.
    static bool isSecret(std::string_view label) {
        return label == "password" || label == "passWord" || label == "pw";
    }

    void writeNode(const std::string& indent, const std::string& label, const std::string& path,
                   const Value& node) {
        mText += indent + label + " = ";
        // Tested before the kind of value, so even a table under such a key is masked.
        if (isSecret(label))
            mText += "\"***\"";
        else if (node.isTable())
            writeTable(indent, path, node);
        else if (node.isString())
            mText += '"' + node.asString() + '"';
        else
            mText += node.toString();
        mText += '\n';
    }

    void writeTable(const std::string& indent, const std::string& path, const Value& table) {
        // Remembers where each table was first met. A table found at Value.a and again at Value.b
        // is written out once, and the second place only names Value.a. This also ends the
        // recursion when a table contains itself.
        const auto [first, isNew] = mPaths.try_emplace(table.identity(), path);
        if (!isNew) {
            mText += "{} -- " + first->second + " (self reference)";
            return;
        }
        if (table.empty()) {
            mText += "{}";
            return;
        }
        mText += "{\n";
        for (const auto& [key, child] : table.entries()) {
            const std::string label = key.isNumber() ? '[' + key.toString() + ']' : key.toString();
            writeNode(indent + "    ", label, path + '.' + label, child);
        }
        mText += indent + '}';
    }

    std::string mText;
    std::map<const void*, std::string> mPaths;
};

} // namespace

Value makeEnvelope(std::string_view name, const Value& payload) {
    const Value envelope = Value::table({{"id", name}});
    envelope.set("msg", payload);
    return envelope;
}

void packMessage(const Value& envelope, const std::function<void(std::string)>& sender,
                 SizeLog* reportedBigMessage) {
    std::string bytes = encodeValue(envelope);
    // Half a block, 1024 bytes, still goes whole and uncompressed.
    if (bytes.size() <= BLOCK_SIZE / 2) {
        sender(std::move(bytes));
        return;
    }
    const std::string packed = compress(bytes);
    if (reportedBigMessage)
        reportSize(*reportedBigMessage, envelope["id"].toString(), bytes.size(), packed.size());
    for (std::size_t start = 0; start < packed.size(); start += BLOCK_SIZE) {
        // 5000 packed bytes give pieces of 2048, 2048 and 904, the third marked as the last.
        // Exactly 4096 give two, because the test is >= and no empty piece follows. Each frame is
        // longer than its piece, which is wrapped in a table.
        const bool finish = start + BLOCK_SIZE >= packed.size();
        sender(encodeValue(
            Value::table({{kFinishKey, finish}, {kPieceKey, packed.substr(start, BLOCK_SIZE)}})));
    }
}

bool unpackMessage(Reassembly& holder, std::string_view frame,
                   const std::function<void(const Value&)>& receiver) {
    const Value table = decodeTable(frame);
    // A frame without the piece key leaves the holder alone, so a whole message may arrive between
    // the pieces of a split one.
    const Value envelope = table.has(kPieceKey) ? addPiece(holder, table) : table;
    // Nil covers both a message still waiting for pieces and one that was dropped.
    if (envelope.isNil())
        return false;
    receiver(envelope);
    return true;
}

std::string describeTable(const Value& table) {
    return TreeWriter().write(table);
}

void printTable(const Value& table) {
    std::puts(describeTable(table).c_str());
}

} // namespace qz::algo
