// Memory and file streams over one std::string buffer.
#include "platform/streams.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace zant {

// Positioned byte streams are built in two layers over one buffer in memory. The base class
// derives seeking and whole reads from the virtual position, size and read methods, and the memory
// stream supplies these. The file stream adds a path and a mode: reading loads the whole file at
// construction, while written bytes reach the file through Commit.
int64_t TKxStream::Seek(int64_t offset, TKxSeekOrigin origin) {
    int64_t base = 0;
    if (origin == soCurrent) base = Position();
    if (origin == soEnd) base = Size();
    SetPosition(base + offset);
    return Position();
}

// The length is checked before anything is read, so a short stream throws without moving the
// position.
void TKxStream::ReadBuffer(void* buffer, std::size_t count) {
    const int64_t available = std::max<int64_t>(Size() - Position(), 0);
    if (static_cast<uint64_t>(available) < count) {
        throw EKxStreamError("Stream read error: " + std::to_string(count) + " bytes asked, " +
                             std::to_string(available) + " left");
    }
    Read(buffer, count);
}

std::string TKxStream::ReadRest() {
    // The position may lie past the end, which would make the difference negative.
    const int64_t available = std::max<int64_t>(Size() - Position(), 0);
    std::string bytes(static_cast<std::size_t>(available), '\0');
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

void TKxMemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw EKxStreamError("Stream position before the start");
    position_ = position;
}

std::size_t TKxMemoryStream::Read(void* buffer, std::size_t count) {
    const int64_t available = std::max<int64_t>(Size() - position_, 0);
    const auto n =
        static_cast<std::size_t>(std::min<uint64_t>(count, static_cast<uint64_t>(available)));
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += static_cast<int64_t>(n);
    return n;
}

void TKxMemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0) return;
    const auto start = static_cast<std::size_t>(position_);
    // Writing past the end fills the gap with zeros: 2 bytes at position 5 of a 3-byte stream give
    // size 7, with bytes 3 and 4 zero.
    if (bytes_.size() < start + count) bytes_.resize(start + count, '\0');
    std::memcpy(bytes_.data() + start, buffer, count);
    position_ += static_cast<int64_t>(count);
}

void TKxMemoryStream::Clear() {
    bytes_.clear();
    position_ = 0;
}

void TKxMemoryStream::SetSize(int64_t size) {
    if (size < 0) throw EKxStreamError("Stream size below 0");
    // The position is not moved, so after shrinking it may lie past the end.
    bytes_.resize(static_cast<std::size_t>(size), '\0');
}

void TKxMemoryStream::LoadFromFile(const std::filesystem::path& path) {
    // If reading throws, the old bytes and position remain.
    bytes_ = ReadFileBytes(path);
    position_ = 0;
}

void TKxMemoryStream::SaveToFile(const std::filesystem::path& path) const {
    ReplaceFileAtomically(path, bytes_);
}

TKxFileStream::TKxFileStream(std::filesystem::path path, TKxFileMode mode)
    : path_(std::move(path)), mode_(mode) {
    // The member is used because the parameter has been moved from.
    if (mode_ == fmOpenRead) LoadFromFile(path_);
}

void TKxFileStream::Write(const void* buffer, std::size_t count) {
    // The mode is tested first, so even an empty write throws.
    if (mode_ == fmOpenRead)
        throw EKxStreamError("Stream write error: \"" + path_.string() + "\" is open for reading");
    TKxMemoryStream::Write(buffer, count);
}

void TKxFileStream::Commit() {
    if (mode_ == fmOpenRead)
        throw EKxStreamError("Stream write error: \"" + path_.string() + "\" is open for reading");
    SaveToFile(path_);
}

}  // namespace zant
