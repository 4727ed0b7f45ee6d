/*
 * Checks how an envelope becomes frames and is put together again, and how a table is dumped for
 * the log. An envelope of up to 1024 encoded bytes is one frame; a larger one is compressed and
 * cut into records that carry a piece and a finish flag. The fixture keeps one Reassembly for a
 * whole test, so anything a bad message left behind would show in the next one.
 */
#include "network/framing.h"

#include "core/value_codec.h"
#include "support/log_capture.h"
#include "support/print_value.h"

#include <gtest/gtest.h>

#include <random>

namespace qz::algo {
namespace {

using Frames = std::vector<std::string>;

// The bytes look random and hardly compress, so the packed size follows the length; the fixed seed
// makes each run the same.
std::string noise(std::size_t length, unsigned seed = 1) {
    std::mt19937 generator(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

Frames pack(const Value& envelope, SizeLog* sizes = nullptr) {
    Frames frames;
    packMessage(
        envelope, [&](std::string frame) { frames.push_back(std::move(frame)); }, sizes);
    return frames;
}

// Builds a split record by hand. The bytes are a Value, so a test can also put a wrong type there.
std::string piece(const Value& bytes, bool finish) {
    return encodeValue(Value::table({{"finish", finish}, {"@split@", bytes}}));
}

class Framing : public testing::Test {
protected:
    std::vector<Value> unpack(const Frames& frames) {
        std::vector<Value> envelopes;
        for (const std::string& frame : frames)
            unpackMessage(mHolder, frame, [&](const Value& got) { envelopes.push_back(got); });
        return envelopes;
    }

    test::LogCapture mLog;
    Reassembly mHolder;
    // Well above 1024 bytes, so it travels in three pieces: two full ones of 2048 and a rest.
    const Value mLarge = makeEnvelope("Large", noise(5000));
};

TEST_F(Framing, SmallEnvelopeIsItsDocumentedBytes) {
    // In MessagePack this is a map of one entry, a string of 2 and a string of 9. An empty payload
    // adds no entry.
    EXPECT_EQ(pack(makeEnvelope("LeaveGame", {})), Frames{"\x81\xa2id\xa9LeaveGame"});
}

TEST_F(Framing, SplitsAndJoinsAroundEveryBoundary) {
    // Steps by single bytes across the 1024 limit and across totals near one and two pieces of
    // 2048.
    for (std::size_t length = 990; length < 4200; ++length) {
        const Value envelope = makeEnvelope("M", noise(length));
        const std::string bytes = encodeValue(envelope);
        const Frames frames = pack(envelope);
        ASSERT_EQ(frames == Frames{bytes}, bytes.size() <= 1024) << length;
        for (std::size_t i = 0; bytes.size() > 1024 && i < frames.size(); ++i) {
            const Value record = decodeValue(frames[i]).value();
            const std::size_t size = record["@split@"].asString().size();
            const bool isLast = i + 1 == frames.size();
            ASSERT_EQ(record["finish"], Value(isLast)) << length;
            // The last piece must hold at least one byte, so no empty piece closes a message that
            // fills its pieces exactly.
            ASSERT_TRUE(isLast ? size >= 1 && size <= 2048 : size == 2048) << length;
        }
        ASSERT_EQ(unpack(frames), std::vector{envelope}) << length;
    }
}

TEST_F(Framing, LogsASizeOnlyWhenItIsTheLargestOfItsName) {
    SizeLog sizes;
    // The first 2000 and the 2001 are logged; an equal or smaller size is not.
    for (const std::size_t length : {2000, 2000, 1500, 2001})
        pack(makeEnvelope("M", noise(length)), &sizes);
    EXPECT_EQ(mLog.count(core::LogLevel::Must, "msg M: original size"), 2);
}

TEST_F(Framing, OtherFramesBetweenPiecesLeaveTheMessageWhole) {
    // The small message is complete first, so it is delivered ahead of the large one it
    // interrupts. The garbage begins with 0xc1, a byte that MessagePack does not use.
    const Value small = makeEnvelope("Small", 1);
    Frames frames = pack(mLarge);
    // An empty piece adds nothing to the message it belongs to.
    frames.insert(frames.begin() + 1,
                  {pack(small)[0], "\xc1 garbage", piece(Value(std::string()), false)});
    EXPECT_EQ(unpack(frames), (std::vector{small, mLarge}));
}

TEST_F(Framing, DropsABadMessageAndDeliversTheNext) {
    Frames truncated = pack(mLarge);
    truncated.erase(truncated.begin() + 1);
    // One block more than the limit holds, none of them final. Only the last one goes over the
    // limit, which gives the single warning expected.
    Frames endless(kMaxMessageBytes / BLOCK_SIZE + 1, piece(noise(BLOCK_SIZE), false));
    const std::map<std::string, Frames> cases{
        {"empty", {""}},
        {"no table", {encodeValue(7)}},
        {"piece of the wrong type", {pack(mLarge)[0], piece(7, false)}},
        {"not compressed", {piece("plain", true)}},
        {"piece missing", truncated},
        {"endless", endless},
        {"bomb", pack(makeEnvelope("Bomb", std::string(kMaxMessageBytes, 'a')))},
    };
    for (const auto& [name, frames] : cases) {
        mLog.clear();
        EXPECT_TRUE(unpack(frames).empty()) << name;
        EXPECT_TRUE(mHolder.pieces.empty()) << name;
        EXPECT_EQ(mLog.warnings(), 1) << name;
        // A fresh message right after the bad one proves that no piece of it was kept.
        EXPECT_EQ(unpack(pack(mLarge)), std::vector{mLarge}) << name;
    }
}

TEST_F(Framing, DumpShowsTheTreeButNoPassword) {
    // One table under two keys: its second appearance is printed as a reference to the first path,
    // while a table that is merely empty has no such note.
    const Value shared = Value::table({{"on", true}});
    const Value tree = Value::table({{3, shared},
                                     {"again", shared},
                                     {"empty", Value::table()},
                                     {"name", "x"},
                                     {"password", "s"}});
    EXPECT_EQ(describeTable(tree), R"(Value = {
    [3] = {
        on = true
    }
    again = {} -- Value.[3] (self reference)
    empty = {}
    name = "x"
    password = "***"
})");
}

} // namespace
} // namespace qz::algo
