#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace qz::stream {

/// Bytes with a position. Every operation but isValid() and open() needs an open stream, and throws
/// without.
class CStream {
public:
    CStream() = default;
    virtual ~CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    virtual bool canRead() const = 0;
    virtual bool canWrite() const = 0;
    virtual bool isValid() const = 0;
    virtual std::int64_t length() const = 0;
    virtual std::int64_t position() const = 0;
    /// Up to `len` bytes; nothing at the end.
    virtual std::optional<std::string> read(std::size_t len) = 0;
    virtual bool write(std::string_view bytes) = 0;
    /// Returns the new position; nothing for an origin that the stream doesn't know.
    virtual std::optional<std::int64_t> seek(std::int64_t offset, std::string_view origin) = 0;
    virtual void close() = 0;

protected:
    void requireOpen() const;
    void requireReadable() const;
    void requireWritable() const;
};

/// Positions count from 0, and the origins are "set", "cur" and "end".
class CFileStream final : public CStream {
public:
    CFileStream() = default;
    explicit CFileStream(const std::string& fileName) { open(fileName); }
    ~CFileStream() override;

    bool open(const std::string& fileName, const std::string& mode = "rb");

    bool canRead() const override;
    bool canWrite() const override;
    bool isValid() const override { return mFp != nullptr; }
    /// As it was when the file was opened.
    std::int64_t length() const override;
    std::int64_t position() const override;
    std::optional<std::string> read(std::size_t len) override;
    bool write(std::string_view bytes) override;
    std::optional<std::int64_t> seek(std::int64_t offset, std::string_view origin) override;
    void close() override;

private:
    std::FILE* mFp = nullptr;
    std::string mMode;
    std::int64_t mLength = 0;
};

/// Positions count from 1, the origins are "begin", "cur" and "end", and writing doesn't move on.
class CStringStream final : public CStream {
public:
    CStringStream() = default;
    explicit CStringStream(std::string text) { open(std::move(text)); }

    bool open(std::string text);

    bool canRead() const override;
    bool canWrite() const override;
    bool isValid() const override { return mBuffer.has_value(); }
    std::int64_t length() const override;
    std::int64_t position() const override;
    std::optional<std::string> read(std::size_t len) override;
    bool write(std::string_view bytes) override;
    std::optional<std::int64_t> seek(std::int64_t offset, std::string_view origin) override;
    void close() override;

private:
    /// The position as an index that lies within the text, or just past its end.
    std::size_t index() const;

    std::optional<std::string> mBuffer;
    std::int64_t mPos = 0;
};

} // namespace qz::stream
