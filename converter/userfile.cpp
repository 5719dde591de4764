// Reading, replacing and creating the user's files with POSIX calls: one descriptor for the
// bytes and the identity, exclusive temporary files, owner and group kept, and a rename that never
// takes a name another file holds.
#include "converter/userfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/files.h"

namespace zant {

namespace fs = std::filesystem;

namespace {

/// Where a symbolic link points, so that the link itself stays; the path itself otherwise.
fs::path followLink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

/// TemporaryFile – a new file beside a target, removed again unless it took its name.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        static std::atomic<unsigned> counter{0};
        static thread_local std::mt19937 random{std::random_device{}()};
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        // A long name is cut so the temporary name stays within the system's limit.
        const std::string base = target.filename().string().substr(0, 100);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = folder / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                              std::to_string(counter++) + "-" + std::to_string(random() % 1000000));
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) throw EKxFileError(DescribeFileError(target, "Cannot create file", errno));
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }

    /// Writes the bytes, gives the file the mode, owner and group of `like` (when given), makes
    /// it durable and closes it. Throws EKxFileError naming `target`.
    void fill(const fs::path& target, std::string_view bytes, const TUserFile* like) {
        if (like != nullptr) {
            struct stat own {};
            if (::fstat(fd_, &own) != 0) fail(target, "Cannot write file");
            // Only a change is asked for: giving a file its own owner needs no right.
            if ((own.st_uid != like->owner || own.st_gid != like->group) &&
                ::fchown(fd_, like->owner, like->group) != 0) {
                fail(target, "Cannot keep the owner and group of file");
            }
            // After the owner: changing it clears the set-user and set-group bits.
            if (::fchmod(fd_, like->mode & 07777) != 0) fail(target, "Cannot write file");
        }
        if (!WriteAll(fd_, bytes) || ::fsync(fd_) != 0) fail(target, "Cannot write file");
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) fail(target, "Cannot write file");
    }

    /// Marks the file as moved to its name, so it is not removed.
    void renamed() { renamed_ = true; }

private:
    [[noreturn]] static void fail(const fs::path& target, const char* what) {
        throw EKxFileError(DescribeFileError(target, what, errno));
    }

    fs::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

/// Makes a rename in the folder durable; a failure here endangers neither version.
void syncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

TFileIdentity TFileIdentity::Of(const struct stat& info) {
    TFileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    return identity;
}

bool TFileIdentity::operator==(const TFileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

TUserFile ReadUserFile(const fs::path& path) {
    TUserFile file;
    file.path = followLink(path);
    FileDescriptor fd(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw EKxFileError(DescribeFileError(path, "Cannot open file", errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EKxFileError(DescribeFileError(path, "Cannot read file", errno));
    if (!S_ISREG(info.st_mode)) {
        throw EKxFileError(DescribeFileError(path, "Cannot read file (not a regular file)", EINVAL));
    }
    file.identity = TFileIdentity::Of(info);
    file.mode = info.st_mode;
    file.owner = info.st_uid;
    file.group = info.st_gid;
    file.bytes = ReadAllBytes(fd.get(), path, static_cast<std::size_t>(info.st_size));
    return file;
}

void ReplaceUserFile(const TUserFile& source, std::string_view bytes) {
    TemporaryFile temporary(source.path);
    temporary.fill(source.path, bytes, &source);
    // Another program may have written or replaced the file while it was formatted: its version
    // is never overwritten.
    struct stat now {};
    if (::lstat(source.path.c_str(), &now) != 0 || !(TFileIdentity::Of(now) == source.identity)) {
        throw EKxFileError("File \"" + source.path.string() +
                           "\" was changed by another program since it was read; not replaced");
    }
    if (::rename(temporary.path().c_str(), source.path.c_str()) != 0) {
        throw EKxFileError(DescribeFileError(source.path, "Cannot replace file", errno));
    }
    temporary.renamed();
    syncFolder(source.path);
}

TFileIdentity CreateUserFile(const fs::path& path, std::string_view bytes, const TUserFile* like) {
    TemporaryFile temporary(path);
    temporary.fill(path, bytes, like);
    struct stat created {};
    if (::lstat(temporary.path().c_str(), &created) != 0) {
        throw EKxFileError(DescribeFileError(path, "Cannot write file", errno));
    }
    // The name is taken only while it is free; a file system without that rename gets a hard
    // link, which fails on a taken name as well.
    if (::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, path.c_str(),
                    RENAME_NOREPLACE) == 0) {
        temporary.renamed();
    } else if (errno == EINVAL || errno == ENOSYS) {
        if (::link(temporary.path().c_str(), path.c_str()) != 0) {
            throw EKxFileError(DescribeFileError(path, "Cannot create file", errno));
        }
    } else {
        throw EKxFileError(DescribeFileError(path, "Cannot create file", errno));
    }
    syncFolder(path);
    return TFileIdentity::Of(created);
}

bool RemoveOwnFile(const fs::path& path, const TFileIdentity& identity) {
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0) return false;
    const TFileIdentity current = TFileIdentity::Of(now);
    // A hard link made by CreateUserFile has a newer change time but the same inode and content.
    if (current.device != identity.device || current.inode != identity.inode) return false;
    return ::unlink(path.c_str()) == 0;
}

}  // namespace zant
