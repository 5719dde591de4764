// The batch log file.
#include "converter/jcflog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "converter/jcfregistrysettings.h"
#include "core/kxerror.h"
#include "platform/files.h"

namespace zant {

std::string LogTimeStamp() {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    // tm_mon runs from 0 to 11 and so indexes the table directly, while tm_year counts from 1900:
    // a tm_year of 124 prints as 2024.
    std::snprintf(buffer, sizeof buffer, "%02d %s %04d %02d:%02d:%02d", local.tm_mday,
                  months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return buffer;
}

void TJCFLog::open() {
    const std::filesystem::path folder = FileName.parent_path();
    // A bare file name has an empty parent and skips this step. Failure to create the folder is
    // not reported here; the open below then fails and raises the error.
    if (!folder.empty() && !DirectoryExists(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    // O_NOFOLLOW: a link planted at the log's name is never written through.
    fd_ = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw EKxError("Cannot create the log file " + FileName.string() + ": " +
                       std::strerror(errno));
    }
    writeLine("Logging started at " + LogTimeStamp());
}

void TJCFLog::writeLine(const std::string& text) {
    const std::string line = text + "\n";
    std::size_t written = 0;
    // One write may take only part of the line: if 10 of 25 bytes go out, the next pass sends the
    // other 15 from offset 10. A call interrupted by a signal is repeated.
    while (written < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            throw EKxError("Cannot write the log file " + FileName.string() + ": " +
                           std::strerror(errno));
        }
        written += static_cast<std::size_t>(n);
    }
}

void TJCFLog::LogMessage(const std::string& text, uint8_t level) {
    // Tested before the file is opened, so a message below the level neither creates nor empties
    // the log.
    if (level < LowestLevel) return;
    try {
        if (!IsOpen()) open();
        writeLine(text);
    } catch (const EKxError&) {
        if (!IgnoreIOErrors) throw;
    }
}

void TJCFLog::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Marks the log as closed, so a second Close, such as the destructor's, does nothing.
        fd_ = -1;
    }
}

TJCFLog& GetLog() {
    // The log folder settings must be in place before the first call; later changes to them do not
    // move the log.
    static TJCFLog log(GetRegSettings().LogFileName());
    return log;
}

}  // namespace zant
