// Files and folders of the user: existence tests, reading a whole file, replacing a file
// atomically (a temporary file in the same folder, then a rename, so a failed write never
// leaves a half-written or missing file), and the per-user settings and state folders.
// Nothing here runs a shell or uses a shared temporary folder.
#pragma once

#include <filesystem>
#include <vector>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace zant {

/// EKxFileError – a file could not be opened, read or written; the message names the file and
/// the system's reason.
class EKxFileError : public EKxError {
public:
    using EKxError::EKxError;
};

/// Owns a file descriptor and closes it when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now; the close's own failure (a delayed write error) is reported as its result.
    int close();

private:
    int fd_;
};

/// Writes every byte to `fd`, going on after interrupted writes; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

/// "<what> "<path>": <the system's text for error>", the message of an EKxFileError.
std::string DescribeFileError(const std::filesystem::path& path, std::string_view what, int error);

/// Whether `path` names an existing regular file (a symbolic link counts by what it points at).
bool FileExists(const std::filesystem::path& path);
/// Whether `path` names an existing folder.
bool DirectoryExists(const std::filesystem::path& path);
/// Creates the folder and every missing parent; true when the folder exists afterwards.
bool ForceDirectories(const std::filesystem::path& path);

/// Every byte of the file. Throws EKxFileError when the file cannot be opened or read, or is a
/// folder.
std::string ReadFileBytes(const std::filesystem::path& path);

/// Every byte from `fd` up to its end (`sizeHint` bytes are reserved first); `path` names the
/// file in the message of the EKxFileError thrown when a read fails.
std::string ReadAllBytes(int fd, const std::filesystem::path& path, std::size_t sizeHint = 0);

/// Replaces the content of `path` by `bytes` atomically: the bytes go to a new temporary file
/// beside the target, are flushed to disk, and the temporary file is renamed over the target.
/// An existing target keeps its permission bits; a symbolic link is followed, so the file it
/// points at is replaced and the link stays. Throws EKxFileError, with the target unchanged and
/// no temporary file left, when the folder is not writable, the target is a folder or not a
/// regular file, or any write fails.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the user's settings: $XDG_CONFIG_HOME/vorlan/, or ~/.config/vorlan/ when that
/// variable is unset, empty or not an absolute path. Ends with a separator; not created here.
/// Empty when no home folder is known.
std::filesystem::path ConfigFolder();
/// The folder of logs and other state: $XDG_STATE_HOME/vorlan/, or ~/.local/state/vorlan/, by
/// the same rules as ConfigFolder.
std::filesystem::path StateFolder();
/// The shared data folders, most important first: $XDG_DATA_HOME/vorlan/ (or
/// ~/.local/share/vorlan/), then vorlan/ in each folder of $XDG_DATA_DIRS (or /usr/local/share and
/// /usr/share); relative entries are skipped. Not created here.
std::vector<std::filesystem::path> DataFolders();

}  // namespace zant
