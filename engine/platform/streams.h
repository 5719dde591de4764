// Byte streams: a stream over a memory buffer (the lexer's input and echo streams, the text of
// a list on its way to or from a file) and a file stream that reads a whole file at opening or
// collects bytes and writes them in one atomic replacement. Bytes only; text encodings live in
// encoding.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace zant {

/// EKxStreamError – a read past the end (ReadBuffer), a position before the start, or a write
/// to a read-only stream.
class EKxStreamError : public EKxError {
public:
    using EKxError::EKxError;
};

/// Where Seek counts from.
enum TKxSeekOrigin : int { soBeginning, soCurrent, soEnd };

/// TKxStream – a sequence of bytes with a position (0 = before the first byte).
class TKxStream {
public:
    virtual ~TKxStream() = default;

    /// Number of bytes in the stream.
    virtual int64_t Size() const = 0;
    /// Current position; may lie beyond Size (a later write fills the gap with zero bytes).
    virtual int64_t Position() const = 0;
    /// Moves the position; a negative position throws EKxStreamError.
    virtual void SetPosition(int64_t position) = 0;
    /// Copies up to `count` bytes from the position on into `buffer` and advances; returns the
    /// number copied, less than `count` only at the end of the stream.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    /// Writes `count` bytes at the position, overwriting or extending, and advances.
    virtual void Write(const void* buffer, std::size_t count) = 0;

    /// Moves the position relative to `origin` and returns the new position.
    int64_t Seek(int64_t offset, TKxSeekOrigin origin);
    /// Reads exactly `count` bytes or throws EKxStreamError (and reads nothing).
    void ReadBuffer(void* buffer, std::size_t count);
    /// The bytes from the position to the end; the position ends at the end.
    std::string ReadRest();
    /// Writes `bytes` at the position.
    void WriteBytes(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
};

/// TKxMemoryStream – a stream over a growable byte buffer that it owns.
class TKxMemoryStream : public TKxStream {
public:
    TKxMemoryStream() = default;
    /// A stream holding `bytes`, positioned at 0.
    explicit TKxMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const override { return position_; }
    void SetPosition(int64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

    /// Empties the stream and sets the position to 0.
    void Clear();
    /// Cuts or extends (with zero bytes) the buffer; the position is kept.
    void SetSize(int64_t size);
    /// The whole buffer.
    std::string_view Bytes() const { return bytes_; }

    /// Replaces the content by the file's bytes, position 0. Throws EKxFileError.
    void LoadFromFile(const std::filesystem::path& path);
    /// Writes the whole content to the file, replacing it atomically. Throws EKxFileError.
    void SaveToFile(const std::filesystem::path& path) const;

protected:
    std::string bytes_;
    int64_t position_ = 0;
};

/// How a TKxFileStream is opened.
enum TKxFileMode : int {
    fmOpenRead,  ///< read the whole file at opening; writing throws
    fmCreate,    ///< start empty; Commit writes the bytes as the file's new content
};

/// TKxFileStream – a file read whole at opening, or written whole by Commit. A stream opened
/// with fmCreate that is destroyed without Commit leaves the file as it was, so a run that
/// fails half-way never destroys the previous file.
class TKxFileStream : public TKxMemoryStream {
public:
    /// Opens `path`; fmOpenRead throws EKxFileError when the file cannot be read.
    TKxFileStream(std::filesystem::path path, TKxFileMode mode);

    void Write(const void* buffer, std::size_t count) override;

    /// Replaces the file by the bytes written so far, atomically. Throws EKxFileError (the
    /// file keeps its old content) or EKxStreamError for a stream opened for reading.
    void Commit();

    const std::filesystem::path& FileName() const { return path_; }

private:
    std::filesystem::path path_;
    TKxFileMode mode_;
};

}  // namespace zant
