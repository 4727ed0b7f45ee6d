/*
 * Implements byte streams over a C file and over a string in memory. A stream is open while it
 * holds its file pointer or its buffer, and operations check that first through the require
 * methods. An unknown origin is logged and gives nothing, and leaves the position alone.
 */
#include "base/stream.h"

#include "base/i18n.h"
#include "base/log.h"
#include "core/trap.h"

#include <algorithm>

namespace qz::stream {
namespace {

std::nullopt_t unknownOrigin(std::string_view origin) {
    log::error("%s", i18n::tr("Unknown origin: %s", origin));
    return std::nullopt;
}

} // namespace

void CStream::requireOpen() const {
    require(isValid(), "the stream is closed");
}

void CStream::requireReadable() const {
    // The order matters: canRead() makes its own check for an open stream and would throw with a
    // different message.
    require(isValid() && canRead(), "Do not read a invalid or write-only stream");
}

void CStream::requireWritable() const {
    require(isValid() && canWrite(), "Do not write a invalid or read-only stream");
}

CFileStream::~CFileStream() {
    if (isValid())
        close();
}

// The earlier file is closed first, so when the new one can't be opened the stream ends up closed.
bool CFileStream::open(const std::string& fileName, const std::string& mode) {
    if (isValid())
        close();
    mFp = std::fopen(fileName.c_str(), mode.c_str());
    if (!mFp) {
        log::error("%s", i18n::tr("Can't open file: %s", fileName));
        return false;
    }
    mMode = mode;
    // The length is measured by going to the end; the second seek returns to the start for the
    // caller.
    mLength = seek(0, "end").value_or(0);
    seek(0, "set");
    return true;
}

bool CFileStream::canRead() const {
    requireOpen();
    return mMode.find('r') != std::string::npos;
}

bool CFileStream::canWrite() const {
    requireOpen();
    return mMode.find_first_of("w+") != std::string::npos;
}

std::int64_t CFileStream::length() const {
    requireOpen();
    return mLength;
}

std::int64_t CFileStream::position() const {
    requireOpen();
    return std::ftell(mFp);
}

std::optional<std::string> CFileStream::read(std::size_t len) {
    requireReadable();
    std::string bytes(len, '\0');
    // Cut to what was really read: asking for 10 bytes with 4 left gives 4, and the next call
    // gives nothing. A request for 0 bytes gives an empty string, even at the end.
    bytes.resize(std::fread(bytes.data(), 1, len, mFp));
    if (bytes.empty() && len > 0)
        return std::nullopt;
    return bytes;
}

bool CFileStream::write(std::string_view bytes) {
    requireWritable();
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), mFp) == bytes.size();
}

std::optional<std::int64_t> CFileStream::seek(std::int64_t offset, std::string_view origin) {
    requireOpen();
    if (origin != "set" && origin != "cur" && origin != "end")
        return unknownOrigin(origin);
    const int whence = origin == "set" ? SEEK_SET : origin == "cur" ? SEEK_CUR : SEEK_END;
    if (std::fseek(mFp, offset, whence) != 0)
        return std::nullopt;
    return position();
}

void CFileStream::close() {
    requireOpen();
    std::fclose(mFp);
    // The null pointer marks the stream as closed, which also keeps the destructor from closing
    // the file twice.
    mFp = nullptr;
    mMode.clear();
    mLength = 0;
}

bool CStringStream::canRead() const {
    requireOpen();
    return true;
}

bool CStringStream::canWrite() const {
    requireOpen();
    return true;
}

bool CStringStream::open(std::string text) {
    mBuffer = std::move(text);
    mPos = 1;
    return true;
}

std::int64_t CStringStream::length() const {
    requireOpen();
    return std::ssize(*mBuffer);
}

std::int64_t CStringStream::position() const {
    requireOpen();
    return mPos;
}

std::size_t CStringStream::index() const {
    // seek() stores positions unchecked, so they are clamped here. In a text of 5 bytes, position
    // 1 is index 0, position 0 is also index 0, and position 9 is index 5.
    return static_cast<std::size_t>(std::clamp<std::int64_t>(mPos - 1, 0, length()));
}

std::optional<std::string> CStringStream::read(std::size_t len) {
    requireReadable();
    // In a text of 5 bytes, position 5 still reads the last byte, and 6 is the end.
    if (mPos > length())
        return std::nullopt;
    std::string bytes = mBuffer->substr(index(), len);
    mPos += std::ssize(bytes);
    return bytes;
}

bool CStringStream::write(std::string_view bytes) {
    requireWritable();
    // Overwrites in place and grows the text where it runs out: "XYZ" written to "abcde" at
    // position 4 gives "abcXYZ". Past the end, it appends.
    mBuffer->replace(index(), bytes.size(), bytes);
    return true;
}

std::optional<std::int64_t> CStringStream::seek(std::int64_t offset, std::string_view origin) {
    requireOpen();
    if (origin == "begin")
        mPos = offset;
    else if (origin == "cur")
        mPos += offset;
    else if (origin == "end")
        mPos = length() + offset;
    else
        return unknownOrigin(origin);
    return mPos;
}

void CStringStream::close() {
    requireOpen();
    // An empty buffer means closed, whereas an open stream may hold an empty text.
    mBuffer.reset();
    mPos = 0;
}

} // namespace qz::stream
