// TJCFLog, the batch converter's log: a text file opened (and emptied) on the first message,
// one line per message, flushed after each. The file is created with owner-only rights and is
// never opened through a symbolic link.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zant {

/// TJCFLog – the one batch log (GetLog). Used by one thread at a time.
class TJCFLog {
public:
    explicit TJCFLog(std::filesystem::path fileName) : FileName(std::move(fileName)) {}
    ~TJCFLog() { Close(); }
    TJCFLog(const TJCFLog&) = delete;
    TJCFLog& operator=(const TJCFLog&) = delete;

    /// Writes the text as one line when the level is at least LowestLevel, opening the file
    /// first when it is not open. With IgnoreIOErrors an error loses the message; otherwise it
    /// raises EKxError.
    void LogMessage(const std::string& text, uint8_t level);
    /// LogMessage with level 1.
    void Log(const std::string& text) { LogMessage(text, 1); }
    /// Closes the file when it is open; the next message starts a new file.
    void Close();

    /// Whether the file is open.
    bool IsOpen() const { return fd_ >= 0; }
    /// The log file's name; fixed at creation.
    const std::filesystem::path FileName;
    /// The lowest level that is written.
    uint8_t LowestLevel = 0;
    /// Set by the console program: a log that cannot be created or written loses its messages
    /// and the run goes on.
    bool IgnoreIOErrors = false;

private:
    void open();
    void writeLine(const std::string& text);
    int fd_ = -1;
};

/// The one TJCFLog, created on first use for the settings' LogFileName at that moment.
TJCFLog& GetLog();

/// "dd mmm yyyy hh:mm:ss" of the local time, with English month abbreviations.
std::string LogTimeStamp();

}  // namespace zant
