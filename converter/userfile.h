// The user's files as the batch converter touches them: a source is read once together with its
// identity; it is replaced only atomically, keeping its permission bits, owner and group, and only
// while it is still the file that was read; a backup or output file is only ever created, never
// written over an existing file. Nothing here decides names or logs.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace zant {

/// TFileIdentity – what tells one version of a file from another: device, inode, size and
/// modification time.
struct TFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    /// The identity of a stat record.
    static TFileIdentity Of(const struct stat& info);
    bool operator==(const TFileIdentity& other) const;
};

/// TUserFile – a file read whole, with what a replacement of it must keep.
struct TUserFile {
    /// The file that was read: the path given, or where it points when it is a symbolic link.
    std::filesystem::path path;
    std::string bytes;
    TFileIdentity identity;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

/// Reads the file through one descriptor: its bytes and its identity at that moment. Throws
/// EKxFileError when it cannot be opened or read, or is no regular file.
TUserFile ReadUserFile(const std::filesystem::path& path);

/// Replaces the file `source` was read from by `bytes`: a new temporary file beside it receives
/// the bytes and the source's permission bits, owner and group, and is renamed over the file only
/// when, right before the rename, the file is still the one read (TFileIdentity). Throws
/// EKxFileError, with the file untouched and no temporary file left, when it was changed or
/// replaced meanwhile, when its owner and group cannot be kept, or when a write fails.
void ReplaceUserFile(const TUserFile& source, std::string_view bytes);

/// Creates the file `path` holding `bytes` without ever replacing one: the bytes go to a
/// temporary file beside it, which takes the name only while no file holds it. With `like`, the
/// new file gets that file's permission bits, owner and group (a backup keeps those of its
/// source). Returns the new file's identity. Throws EKxFileError, leaving no temporary file,
/// when the name is taken (the existing file is untouched) or a write fails.
TFileIdentity CreateUserFile(const std::filesystem::path& path, std::string_view bytes,
                             const TUserFile* like);

/// Removes the file at `path` only when it is still the one of that identity (a file this run
/// created); true when it was removed.
bool RemoveOwnFile(const std::filesystem::path& path, const TFileIdentity& identity);

}  // namespace zant
