// A sign-in, a role and a battle, spoken to the local server in bytes that are written and read
// here by hand, as docs/protocol.md describes them. Nothing of the game's codec or framing is used,
// so a change that breaks what the page tells a peer breaks this test.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <lz4frame.h>
#include <zlib.h>

#include <gmock/gmock.h>

#include "server/role.h"
#include "settings/story_tables.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Writing MessagePack

std::string bigEndian(std::uint64_t number, int bytes) {
    // Writes the highest byte first: 300 in two bytes is 01 2c. Bits above the given width are
    // dropped, so callers choose a width that fits.
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((number >> shift) & 0xff);
    return out;
}

std::string uint(std::uint64_t number) {
    // Picks the shortest form: 100 is the single byte 64, 200 becomes cc c8 and 10101 becomes cd
    // 27 75.
    if (number < 0x80)
        return std::string(1, static_cast<char>(number));
    if (number <= 0xff)
        return "\xcc" + bigEndian(number, 1);
    if (number <= 0xffff)
        return "\xcd" + bigEndian(number, 2);
    if (number <= 0xffffffff)
        return "\xce" + bigEndian(number, 4);
    return "\xcf" + bigEndian(number, 8);
}

std::string str(const std::string& text) {
    // The length counts bytes, not characters, so a Chinese name takes more than its number of
    // characters. Up to 31 bytes the length sits in the first byte; 32 bytes begin with d9 20.
    const std::size_t size = text.size();
    if (size < 32)
        return static_cast<char>(0xa0 | size) + text;
    if (size <= 0xff)
        return "\xd9" + bigEndian(size, 1) + text;
    if (size <= 0xffff)
        return "\xda" + bigEndian(size, 2) + text;
    return "\xdb" + bigEndian(size, 4) + text;
}

std::string boolean(bool value) {
    return value ? "\xc3" : "\xc2";
}

/// The keys and values, each already written.
std::string map(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Up to 15 pairs the count is part of the first byte. The 401 guide ids sent below need the
    // longer form, de 01 91. Two bytes of count limit this helper to 65535 pairs.
    std::string out = entries.size() < 16 ? std::string(1, static_cast<char>(0x80 | entries.size()))
                                          : "\xde" + bigEndian(entries.size(), 2);
    for (const auto& [key, value] : entries)
        out += key + value;
    return out;
}

std::string envelope(const std::string& name, const std::string& payload = {}) {
    // An empty payload means that there is no "msg" key at all. An empty map is different: it is
    // one byte long once written, so it would be sent.
    if (payload.empty())
        return map({{str("id"), str(name)}});
    return map({{str("id"), str(name)}, {str("msg"), payload}});
}

// Results travel as the CRC-32 of their name. Computing it here with zlib keeps the test
// independent of the game's own table of codes.
std::uint32_t code(const std::string& name) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size())));
}

// Reading MessagePack

struct Node {
    enum class Kind { Nil, Boolean, Integer, Float, Str, Bin, Map } kind = Kind::Nil;
    bool boolean = false;
    // Integers are kept as doubles too, which is exact up to 2^53; larger ones would lose their
    // last digits.
    double number = 0;
    std::string bytes;
    /// Arrays too, keyed 1, 2, 3...
    std::vector<std::pair<Node, Node>> entries;

    bool is(const std::string& text) const { return kind == Kind::Str && bytes == text; }
    // Compares by value, whether the number came as an integer or a float.
    bool is(double value) const {
        return (kind == Kind::Integer || kind == Kind::Float) && number == value;
    }
    // A missing key gives the shared nil node instead of throwing, so lookups can be chained
    // through absent tables and the check at the end simply fails. The reference is good for as
    // long as the node it was taken from.
    const Node& operator[](const std::string& key) const {
        return find(Node{.kind = Kind::Str, .bytes = key});
    }
    const Node& operator[](double key) const {
        return find(Node{.kind = Kind::Integer, .number = key});
    }
    // Compares addresses, not values: a key that is present with nil as its value still counts as
    // present.
    bool has(const std::string& key) const { return &(*this)[key] != &none(); }

private:
    static const Node& none() {
        static const Node nil;
        return nil;
    }
    const Node& find(const Node& key) const {
        for (const auto& [name, value] : entries)
            if (key.kind == Kind::Str ? name.is(key.bytes) : name.is(key.number))
                return value;
        return none();
    }
};

// Decodes one MessagePack value by recursion: next() reads a type byte and hands tables to
// table(), which calls next() again for their contents. Malformed input ends in an exception,
// which fails the test.
class Reader {
public:
    // Keeps a reference, so the bytes must outlive the reader. A temporary is fine if whole() is
    // called in the same expression, as hear() does.
    explicit Reader(const std::string& bytes) : mBytes(bytes) {}

    Node whole() {
        Node node = next();
        // A message must be one value and nothing more; leftover bytes would mean that a length
        // was written wrong.
        if (mAt != mBytes.size())
            throw std::runtime_error("bytes after the value");
        return node;
    }

private:
    std::uint64_t take(int bytes) {
        if (mAt + bytes > mBytes.size())
            throw std::runtime_error("truncated");
        std::uint64_t number = 0;
        // The cast to unsigned matters: a byte such as c8 held in a signed char would spread its
        // sign over the higher bits. The bytes 01 2c give 1 * 256 + 44 = 300.
        for (int index = 0; index < bytes; ++index)
            number = number << 8 | static_cast<unsigned char>(mBytes[mAt++]);
        return number;
    }

    Node text(Node::Kind kind, std::size_t size) {
        // Checked first because substr would quietly return a shorter text instead of failing.
        if (mAt + size > mBytes.size())
            throw std::runtime_error("truncated");
        Node node{.kind = kind, .bytes = mBytes.substr(mAt, size)};
        mAt += size;
        return node;
    }

    Node table(std::size_t size, bool isArray) {
        Node node{.kind = Node::Kind::Map};
        for (std::size_t index = 1; index <= size; ++index) {
            // Arrays have no keys in the bytes, so they are numbered from 1: the array 5, 6
            // becomes 1 to 5 and 2 to 6. A map's key is read in a statement of its own, since two
            // next() calls among the arguments of one call could run in either order.
            Node key = isArray
                           ? Node{.kind = Node::Kind::Integer, .number = static_cast<double>(index)}
                           : next();
            node.entries.emplace_back(std::move(key), next());
        }
        return node;
    }

    static Node integer(double number) { return {.kind = Node::Kind::Integer, .number = number}; }

    Node next() {
        const auto type = static_cast<unsigned char>(take(1));
        // The ranges that hold a small value or length in the type byte itself come first; the
        // switch handles the types with bytes after them.
        if (type < 0x80)
            return integer(type);
        // Small negative numbers: ff is 255 - 256 = -1 and e0 is -32.
        if (type >= 0xe0)
            return integer(static_cast<int>(type) - 0x100);
        if ((type & 0xf0) == 0x80)
            return table(type & 0x0f, false);
        if ((type & 0xf0) == 0x90)
            return table(type & 0x0f, true);
        if ((type & 0xe0) == 0xa0)
            return text(Node::Kind::Str, type & 0x1f);
        switch (type) {
        case 0xc0:
            return {};
        case 0xc2:
        case 0xc3:
            return {.kind = Node::Kind::Boolean, .boolean = type == 0xc3};
        case 0xc4:
        case 0xc5:
        case 0xc6:
            // The three types have a length of 1, 2 or 4 bytes, so the distance from the first one
            // gives the shift.
            return text(Node::Kind::Bin, take(1 << (type - 0xc4)));
        case 0xca: {
            const auto bits = static_cast<std::uint32_t>(take(4));
            float number = 0;
            // The bits are assembled as an integer first and then copied, which gives the right
            // float whatever the byte order of the machine.
            std::memcpy(&number, &bits, sizeof number);
            return {.kind = Node::Kind::Float, .number = number};
        }
        case 0xcb: {
            const std::uint64_t bits = take(8);
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            return {.kind = Node::Kind::Float, .number = number};
        }
        case 0xcc:
        case 0xcd:
        case 0xce:
        case 0xcf:
            return integer(static_cast<double>(take(1 << (type - 0xcc))));
        case 0xd0:
        case 0xd1:
        case 0xd2:
        case 0xd3: {
            // Extends the sign of a short integer: the value is moved to the top of 64 bits and
            // shifted back as a signed number. For the byte ff the shift is 56 and the result -1;
            // for eight bytes it is 0.
            const int bytes = 1 << (type - 0xd0);
            const std::uint64_t raw = take(bytes);
            const int shift = 64 - 8 * bytes;
            return integer(static_cast<double>(static_cast<std::int64_t>(raw << shift) >> shift));
        }
        case 0xd9:
        case 0xda:
        case 0xdb:
            return text(Node::Kind::Str, take(1 << (type - 0xd9)));
        case 0xdc:
        case 0xdd:
            // Table counts have 2 or 4 bytes and no one-byte form, so the shift starts from 2
            // where the strings start from 1.
            return table(take(2 << (type - 0xdc)), true);
        case 0xde:
        case 0xdf:
            return table(take(2 << (type - 0xde)), false);
        default:
            throw std::runtime_error("a type that the protocol does not use");
        }
    }

    const std::string& mBytes;
    std::size_t mAt = 0;
};

// LZ4 frames

/// Any LZ4 frame will do; this one also carries its size and a checksum, as a peer's may.
std::string compress(const std::string& bytes) {
    LZ4F_preferences_t options{};
    options.frameInfo.contentSize = bytes.size();
    options.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
    // Room for the worst case, since a frame can be larger than its input; the next step cuts it
    // to the bytes really written.
    std::string packed(LZ4F_compressFrameBound(bytes.size(), &options), '\0');
    packed.resize(
        LZ4F_compressFrame(packed.data(), packed.size(), bytes.data(), bytes.size(), &options));
    return packed;
}

std::string decompress(const std::string& packed) {
    LZ4F_dctx* context = nullptr;
    LZ4F_createDecompressionContext(&context, LZ4F_VERSION);
    std::string bytes;
    std::size_t at = 0;
    // LZ4F_decompress returns 0 once the frame is complete. The starting 1 only lets the loop
    // begin.
    for (std::size_t expected = 1; expected != 0;) {
        char chunk[16 * 1024];
        // Both sizes go in as what is available and come out as what was used, so they are set
        // afresh on every turn.
        std::size_t written = sizeof chunk;
        std::size_t read = packed.size() - at;
        expected = LZ4F_decompress(context, chunk, &written, packed.data() + at, &read, nullptr);
        // Stops on an error, or when a truncated frame makes no more progress. The text is then
        // incomplete, and the reader that gets it is left to reject it.
        if (LZ4F_isError(expected) || (read == 0 && written == 0))
            break;
        bytes.append(chunk, written);
        at += read;
    }
    LZ4F_freeDecompressionContext(context);
    return bytes;
}

/// What the server sent in answer to one request.
struct Heard {
    std::vector<std::string> names; ///< without the acknowledgements
    // Runs parallel to names: the same index belongs to the same message.
    std::vector<Node> payloads;
    int acknowledgements = 0;
    int pieces = 0;
    int fullPieces = 0;

    const Node& operator[](const std::string& name) const {
        // Finds the first message of that name. When two share one, as the two LoginRet of a new
        // account do, the second has to be taken from payloads by index.
        for (std::size_t index = 0; index < names.size(); ++index)
            if (names[index] == name)
                return payloads[index];
        throw std::runtime_error("no " + name);
    }
    std::ptrdiff_t indexOf(const std::string& name) const {
        // A name that isn't there gives the number of names, so it never counts as coming before
        // one that is.
        return std::find(names.begin(), names.end(), name) - names.begin();
    }
};

/// A client that speaks the page, to a connection of the local server.
class Peer {
public:
    explicit Peer(server::GameServer& game)
        : mGame(game),
          mId(game.connect([this](const std::string& frame) { mFrames.push_back(frame); })) {}
    // The server's callback holds this object's address, so a copy or a move would leave frames
    // going to the wrong peer.
    Peer(const Peer&) = delete;
    ~Peer() { mGame.disconnect(mId); }

    /// Sends one envelope as the page says, and reads all that came back.
    Heard ask(const std::string& bytes) {
        // The limit applies to the bytes before compression; the pieces are then cut from the
        // compressed frame.
        if (bytes.size() <= 1024) {
            mGame.receive(mId, bytes);
        } else {
            const std::string packed = compress(bytes);
            for (std::size_t start = 0; start < packed.size(); start += 2048) {
                // For 5000 packed bytes the pieces start at 0, 2048 and 4096, and the third is the
                // last. With exactly 4096 the second is, so no empty piece follows.
                const bool last = start + 2048 >= packed.size();
                mGame.receive(mId, map({{str("finish"), boolean(last)},
                                        {str("@split@"), str(packed.substr(start, 2048))}}));
                ++piecesSent;
            }
        }
        return hear();
    }

    /// Sends frames as they are, and reads all that came back.
    Heard askRaw(const std::vector<std::string>& frames) {
        for (const std::string& frame : frames)
            mGame.receive(mId, frame);
        return hear();
    }

    int piecesSent = 0;

private:
    Heard hear() {
        Heard heard;
        // Takes the collected frames away, so the next request starts with none. Reading straight
        // after receive() relies on the server having answered by the time it returns.
        for (const std::string& frame : std::exchange(mFrames, {})) {
            EXPECT_LE(frame.size(), 64U * 1024);
            const Node table = Reader(frame).whole();
            if (table.has("@split@")) {
                const Node& piece = table["@split@"];
                // Raw bytes, yet a str: a decoder must not take it for UTF-8.
                EXPECT_EQ(piece.kind, Node::Kind::Str);
                EXPECT_LE(piece.bytes.size(), 2048U);
                if (piece.bytes.size() == 2048) {
                    ++heard.fullPieces;
                    // The start of a full piece is compared byte by byte, which also fixes the
                    // order of its keys. The explicit length is needed because the text ends in a
                    // zero byte.
                    EXPECT_EQ(frame.substr(0, 12), std::string("\x82\xa7@split@\xda\x08\x00", 12));
                    // The literal is split because the f of "finish" would otherwise be read as
                    // another digit of the hex escape.
                    EXPECT_EQ(frame.substr(frame.size() - 8), "\xa6"
                                                              "finish\xc2");
                }
                // Nothing collected yet means that this is the first piece of a message, which
                // must begin as an LZ4 frame does.
                if (mPieces.empty()) {
                    EXPECT_EQ(piece.bytes.substr(0, 4), "\x04\x22\x4d\x18");
                }
                ++heard.pieces;
                // The pieces are parts of one frame and can't be decompressed singly. They are
                // joined until "finish" is true, then taken out to leave room for the next
                // message.
                mPieces += piece.bytes;
                if (!table["finish"].boolean)
                    continue;
                record(heard, Reader(decompress(std::exchange(mPieces, {}))).whole());
            } else {
                record(heard, table);
            }
        }
        // Once a request is answered, no message may be left half sent.
        EXPECT_TRUE(mPieces.empty());
        return heard;
    }

    static void record(Heard& heard, const Node& envelope) {
        const Node& payload = envelope["msg"];
        // The receipts are counted apart, so that the tests can list the real answers in order. An
        // OpResult with another code is such an answer and is kept.
        if (envelope["id"].is("OpResult") && payload["result"].is(code("MsgProcess"))) {
            ++heard.acknowledgements;
            return;
        }
        heard.names.push_back(envelope["id"].bytes);
        heard.payloads.push_back(payload);
    }

    server::GameServer& mGame;
    server::GameServer::ConnectionId mId;
    std::vector<std::string> mFrames;
    std::string mPieces;
};

using Wire = ServerTest;

TEST_F(Wire, APeerOfThePageSignsInCreatesARoleAndFights) {
    server::GameServer game(kNewcomers);
    Peer peer(game);
    const std::string auth = str("17181576001234512");

    const std::string login = envelope("Login", map({{str("auth"), auth},
                                                     {str("password"), str("secret")},
                                                     {str("userName"), str("wire")}}));
    const Heard signedIn = peer.ask(login);
    EXPECT_EQ(signedIn.acknowledgements, 1);
    ASSERT_THAT(signedIn.names, ElementsAre("LoginRet", "LoginRet"));
    // By index, because both answers are called LoginRet: the first describes the account, the
    // second says that it has no role.
    const Node& account = signedIn.payloads[0];
    EXPECT_TRUE(account["result"].is(code("LoginSaveAccPw")));
    EXPECT_EQ(account["accountId"].kind, Node::Kind::Integer);
    EXPECT_TRUE(account["userName"].is("wire"));
    EXPECT_TRUE(account["password"].is("secret"));
    EXPECT_TRUE(signedIn.payloads[1]["result"].is(code("LoginPlayerNoPlayer")));

    const auto createPlayer = [&](const std::string& name) {
        return peer.ask(envelope("CreatePlayer", map({{str("auth"), auth},
                                                      {str("class"), uint(1)},
                                                      {str("playerName"), str(name)},
                                                      {str("sex"), uint(1)}})));
    };
    // The refusal also names the limit that was broken: "Moonqui" has 7 letters where 6 are
    // allowed, and an empty name has fewer than 1. The info is an array, hence the key 1.
    for (const auto& [name, refusal, limit] :
         {std::tuple("Moonqui", "CheckNameTooLong", 6), {"", "CheckNameTooLess", 1}}) {
        const Heard refused = createPlayer(name);
        ASSERT_THAT(refused.names, ElementsAre("OpResult")) << name;
        EXPECT_TRUE(refused["OpResult"]["result"].is(code(refusal))) << name;
        EXPECT_TRUE(refused["OpResult"]["info"][1].is(limit)) << name;
    }
    // Short enough, but with a space inside, which the filter refuses. There is no limit to name,
    // so the info holds 0.
    const Heard filtered = createPlayer("小 安");
    EXPECT_TRUE(filtered["OpResult"]["result"].is(code("CheckNameFilter")));
    EXPECT_TRUE(filtered["OpResult"]["info"][1].is(0));

    // Creation still works on the same connection, so the refusals before it left nothing behind.
    const Heard created = createPlayer("线上");
    EXPECT_EQ(created.acknowledgements, 1);
    ASSERT_GE(created.names.size(), 4U);
    EXPECT_THAT(std::vector(created.names.begin(), created.names.begin() + 4),
                ElementsAre("LoginPlayerRet", "SyncPlrInfo", "SyncItemInfo", "SC_SyncHasItem"));
    EXPECT_GT(created.pieces, 0);
    EXPECT_TRUE(created["LoginPlayerRet"]["result"].is(code("Ok")));
    const Node& player = created["SyncPlrInfo"];
    EXPECT_TRUE(player["name"].is("线上"));
    EXPECT_TRUE(player["sex"].is(1));
    EXPECT_EQ(player["novice"].kind, Node::Kind::Map);
    // Maps by number: item class, then slot index; the lineup names a slot of the cards.
    const Node& cards = created["SyncItemInfo"][1];
    const Node& leader = cards[player["lineupInfo"][1].number];
    EXPECT_TRUE(leader["isFit"].boolean);
    EXPECT_TRUE(leader["slotIndex"].is(player["lineupInfo"][1].number));
    EXPECT_EQ(created["SC_SyncHasItem"][2].kind, Node::Kind::Map);

    // Above 1024 bytes a request travels in pieces: a map of guide ids, most of which don't exist.
    const int guide = settings::NoviceGuide.rows().begin()->first;
    std::vector<std::pair<std::string, std::string>> guides{{uint(guide), boolean(true)}};
    for (int filler = 5000; filler < 5400; ++filler)
        guides.emplace_back(uint(filler), boolean(true));
    // The 400 filler ids take 4 bytes apiece with their value, about 1600 in all, which is past
    // the 1024 at which ask() starts to cut.
    const std::string novice = envelope("CS_SaveNovice", map(guides));
    EXPECT_EQ(peer.ask(novice).acknowledgements, 1);
    EXPECT_GT(peer.piecesSent, 0);
    // A receiver takes it whole too; what it cannot decode gets no answer at all.
    EXPECT_GT(novice.size(), 1024U);
    EXPECT_EQ(peer.askRaw({novice}).acknowledgements, 1);
    // Two frames that can't be decoded, for different reasons: the first has a byte left over
    // after its value, the second ends in the middle of its key.
    const Heard dropped = peer.askRaw({"Á", map({{str("id"), uint(7)}}).substr(0, 3)});
    EXPECT_EQ(dropped.acknowledgements, 0);
    EXPECT_THAT(dropped.names, IsEmpty());
    // Several pieces, for a chat line that doesn't compress; a line that long is refused.
    std::string noise;
    // A fixed generator gives the same letters on every run; its overflow wraps, as unsigned
    // numbers do. LZ4 saves space by finding repeats, and there are hardly any here, so the line
    // stays long enough for several pieces.
    for (std::uint32_t seed = 1; noise.size() < 5000; seed = seed * 1103515245 + 12345)
        noise += static_cast<char>('a' + (seed >> 16) % 26);
    // The counter runs over the peer's whole life, so the pieces of this request are a difference.
    const int piecesBefore = peer.piecesSent;
    const Heard chat = peer.ask(envelope("CS_ChatWorld", map({{str("msg"), str(noise)}})));
    EXPECT_GE(peer.piecesSent - piecesBefore, 2);
    ASSERT_THAT(chat.names, ElementsAre("SC_ChatRet"));
    EXPECT_TRUE(chat["SC_ChatRet"]["result"].is(code("BadRequest")));
    // Messages are answered as they become whole: a meal asked between the pieces comes first.
    const std::string packedChat =
        compress(envelope("CS_ChatWorld", map({{str("msg"), str(noise)}})));
    const auto piece = [&](std::size_t start, bool last) {
        // The last piece takes everything that is left, more than the usual 2048 bytes, so that
        // two pieces are enough for the whole frame.
        return map(
            {{str("finish"), boolean(last)},
             {str("@split@"), str(packedChat.substr(start, last ? std::string::npos : 2048))}});
    };
    const Heard crossed = peer.askRaw(
        {piece(0, false), envelope("CS_Eat", map({{str("type"), uint(0)}})), piece(2048, true)});
    EXPECT_THAT(crossed.names, ElementsAre("UpdatePlrInfo", "SC_EatRet", "SC_ChatRet"));
    // Three frames but two messages: the receipt is given for a whole message, not for a piece.
    EXPECT_EQ(crossed.acknowledgements, 2);

    const Heard battle =
        peer.ask(envelope("StartBattle", map({{str("id"), uint(10101)},
                                              {str("line"), map({{uint(1), uint(1)}})},
                                              {str("type"), uint(1)}})));
    EXPECT_EQ(battle.acknowledgements, 1);
    const Node& report = battle["SyncBattleReport"];
    // The report repeats the type and stage of the request, so a client can tell which battle it
    // belongs to.
    EXPECT_TRUE(report["type"].is(1));
    EXPECT_TRUE(report["id"].is(10101));
    EXPECT_EQ(report["win"].kind, Node::Kind::Boolean);
    EXPECT_EQ(report["info"][1].kind, Node::Kind::Map);
    // The state that the battle changed comes before the report.
    EXPECT_LT(battle.indexOf("UpdatePlrInfo"), battle.indexOf("SyncBattleReport"));
    EXPECT_TRUE(battle["UpdatePlrInfo"].has("stamina"));
    // Stage ids are 1CCSS: the first chapter has four, and the third is not open yet.
    for (const auto& [stage, refusal] : {std::pair(10105, "BadRequest"), {10301, "RaidLocked"}}) {
        const Heard refused = peer.ask(
            envelope("StartBattle", map({{str("id"), uint(stage)}, {str("type"), uint(1)}})));
        ASSERT_THAT(refused.names, ElementsAre("SC_BattleRet")) << stage;
        EXPECT_TRUE(refused["SC_BattleRet"]["result"].is(code(refusal))) << stage;
    }

    // Spelled out in bytes, so that one request of this test doesn't go through the writing
    // helpers either.
    const Heard left = peer.ask("\x81\xa2\x69\x64\xa9\x4c\x65\x61\x76\x65\x47\x61\x6d\x65");
    ASSERT_THAT(left.names, ElementsAre("LeaveGameRet"));
    EXPECT_TRUE(left["LeaveGameRet"]["result"].is(code("Ok")));

    Peer again(game);
    const Heard back = again.ask(login);
    ASSERT_GE(back.names.size(), 2U);
    // The account has its role now, so the second answer is LoginPlayerRet where the first sign-in
    // was told to create one.
    EXPECT_EQ(back.names[1], "LoginPlayerRet");
    // The guide id saved by the other connection comes back with the player, so it was kept by the
    // server and not by the session.
    EXPECT_TRUE(back["SyncPlrInfo"]["novice"][guide].boolean);
}

TEST_F(Wire, FullBagsComeInPiecesOfTheWholeLength) {
    server::GameServer game(kVeterans);
    Peer peer(game);
    const Heard signedIn = peer.ask(envelope(
        "Login", map({{str("password"), str("secret")}, {str("userName"), str("veteran")}})));
    // Two full pieces at least, so the checks on the exact start and end of a piece in hear()
    // really run.
    EXPECT_GE(signedIn.fullPieces, 2);
    EXPECT_EQ(signedIn["SyncItemInfo"][1].kind, Node::Kind::Map);
    // Its titles are in the record; the arena's record comes once it has entered the arena.
    EXPECT_EQ(signedIn["SyncPlrInfo"]["titleInfo"].kind, Node::Kind::Map);
    // The names after the bags, in order. Both sign-ins must contain SC_SyncHasItem, or the range
    // would begin past the end.
    const auto areaRecords = [](const Heard& heard) {
        return std::vector(heard.names.begin() + heard.indexOf("SC_SyncHasItem") + 1,
                           heard.names.end());
    };
    EXPECT_THAT(areaRecords(signedIn),
                ElementsAre("QuestFriendsRet", "QuestFriendsQuestRet", "SC_SyncMailInfo",
                            "SC_SycnSlaveInfo", "SC_SlaveFriendInfo"));
    EXPECT_THAT(peer.ask(envelope("CS_EnterMatch")).names, Contains("SC_SyncMatchInfo"));
    Peer again(game);
    const Heard back = again.ask(envelope(
        "Login", map({{str("password"), str("secret")}, {str("userName"), str("veteran")}})));
    // The same list as before with the arena's record now at its head, since the role entered the
    // arena between the two sign-ins.
    EXPECT_THAT(areaRecords(back),
                ElementsAre("SC_SyncMatchInfo", "QuestFriendsRet", "QuestFriendsQuestRet",
                            "SC_SyncMailInfo", "SC_SycnSlaveInfo", "SC_SlaveFriendInfo"));
}

} // namespace
} // namespace qz::test
