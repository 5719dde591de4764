// POSIX file access for the few things std::filesystem cannot do: exclusive creation of the
// temporary file, flushing to disk and keeping the system's reason for a failure.
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace zant {

namespace fs = std::filesystem;

namespace {

/// A name for a temporary file beside `target` that no other writer picks at the same moment.
fs::path temporaryNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    // Cut a long file name so that the temporary name stays within the system's limit.
    const std::string base = target.filename().string().substr(0, 100);
    // The process id separates processes and the counter separates calls within one, across its
    // threads; the random part makes a clash with a leftover file unlikely. For a.sql the name
    // looks like .a.sql.tmp-4711-0-58392.
    const std::string name = "." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(random() % 1000000);
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    return target.parent_path() / name;
}

// HOME wins when it is an absolute path; otherwise the user database is asked. An empty path means
// that neither gave a usable folder.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && fs::path(home).is_absolute()) return fs::path(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
    // tested. The strings of entry lie in buffer, and the path copies pw_dir before buffer is
    // freed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && fs::path(found->pw_dir).is_absolute()) {
        return fs::path(found->pw_dir);
    }
    return {};
}

fs::path xdgFolder(const char* variable, const fs::path& fallbackUnderHome) {
    fs::path base;
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0' && fs::path(value).is_absolute()) {
        base = fs::path(value);
    } else {
        const fs::path home = homeFolder();
        if (home.empty()) return {};
        base = home / fallbackUnderHome;
    }
    // Joining an empty path adds the closing separator: /home/u/.config becomes
    // /home/u/.config/vorlan/.
    return base / "vorlan" / "";
}

}  // namespace

bool FileExists(const fs::path& path) {
    // With an error code the test does not throw; a path that cannot be examined simply gives
    // false.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool ForceDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The answer comes from looking at the folder, not from ec, so a folder that was already there
    // counts as success.
    return DirectoryExists(path);
}

std::string ReadFileBytes(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw EKxFileError(DescribeFileError(path, "Cannot open file", errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw EKxFileError(DescribeFileError(path, "Cannot read file", errno));
    // Opening a folder for reading succeeds on POSIX systems, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) throw EKxFileError(DescribeFileError(path, "Cannot read file", EISDIR));
    // The size is only a hint for reserving memory. Reading goes on to the real end, so a file
    // that grows meanwhile, or a pipe that has no size, is still read in full.
    return ReadAllBytes(fd.get(), path,
                        S_ISREG(info.st_mode) && info.st_size > 0
                            ? static_cast<std::size_t>(info.st_size)
                            : 0);
}

std::string ReadAllBytes(int fd, const fs::path& path, std::size_t sizeHint) {
    std::string bytes;
    bytes.reserve(sizeHint);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EKxFileError(DescribeFileError(path, "Cannot read file", errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void ReplaceFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target = path;
    // Write where a link points, so the link itself survives the rename.
    if (fs::is_symlink(target, ec)) {
        // weakly_canonical also accepts a path whose last parts do not exist, so a link to a file
        // not yet created can be followed.
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    // A path that ends in a separator, such as logs/, has no file name.
    if (target.filename().empty()) throw EKxFileError(DescribeFileError(path, "Cannot write file", EISDIR));
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        throw EKxFileError(DescribeFileError(path, "Cannot write file", EISDIR));
    }
    // Renaming over a device or a pipe would put a plain file in its place.
    if (exists && !S_ISREG(existing.st_mode)) {
        throw EKxFileError(DescribeFileError(path, "Cannot write file (not a regular file)", EINVAL));
    }
    // A bare a.sql becomes ./a.sql, so that parent_path gives a folder that can be opened for the
    // last flush.
    if (target.parent_path().empty()) target = fs::path(".") / target;

    fs::path temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = temporaryNameBeside(target);
        // O_EXCL makes the call fail if the name is taken, even by a link, so no existing file is
        // overwritten. The process's umask cuts 0666 down for a new target.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; any other error stops the loop with errno still
        // set for the message.
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) throw EKxFileError(DescribeFileError(path, "Cannot create file", errno));
    FileDescriptor fd(descriptor);

    // The error is passed by value because close and unlink may change errno. The descriptor may
    // already be closed when close itself failed, hence the test.
    auto fail = [&](const char* what, int error) {
        if (fd.get() >= 0) fd.close();
        ::unlink(temporary.c_str());
        throw EKxFileError(DescribeFileError(path, what, error));
    };
    // Done before the rename, so the target never appears with other permission bits. fchmod is
    // not subject to the umask.
    if (exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        fail("Cannot write file", errno);
    if (!WriteAll(fd.get(), bytes)) fail("Cannot write file", errno);
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (::fsync(fd.get()) != 0) fail("Cannot write file", errno);
    if (fd.close() != 0) fail("Cannot write file", errno);
    // rename swaps the name in one step, so a reader opens either the old content or the new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail("Cannot replace file", errno);

    // Make the rename itself durable; a failure here no longer endangers either version.
    FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

fs::path ConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", fs::path(".config")); }

fs::path StateFolder() { return xdgFolder("XDG_STATE_HOME", fs::path(".local") / "state"); }

std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders;
    if (fs::path home = xdgFolder("XDG_DATA_HOME", fs::path(".local") / "share"); !home.empty())
        folders.push_back(std::move(home));
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string dirs = value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share";
    std::size_t from = 0;
    // Setting from past the separator ends the loop: for "/a:/b" it goes 0, 3, 6, and 6 exceeds
    // the length 5. An empty entry is not absolute and drops out below.
    while (from <= dirs.size()) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        const fs::path dir(dirs.substr(from, to - from));
        if (dir.is_absolute()) folders.push_back(dir / "vorlan" / "");
        from = to + 1;
    }
    return folders;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::close() {
    const int result = ::close(fd_);
    // Cleared even when close fails, so the destructor cannot close a number that the system may
    // have given to another file.
    fd_ = -1;
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes: if 60 of 100 are taken, the next round offers the
        // other 40.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string DescribeFileError(const fs::path& path, std::string_view what, int error) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(error);
}

}  // namespace zant
