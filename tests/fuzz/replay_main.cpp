// fuzz_replay: runs the fuzz target once on each file it is given, without libFuzzer, so the
// reproducible run of scripts/fuzz.sh needs no second (clang, coverage) build of the engine: it
// links the target into the sanitizer tree the tests are built in. Its inputs are fixed, so
// coverage feedback would add nothing.
//
//   fuzz_replay [-timeout=S] [-rss_limit_mb=M] [-artifact_prefix=DIR/] FILE...
//
// An input that crashes, fails its check (the target aborts), runs longer than S seconds or
// takes the process above M MB is written to DIR/ as crash-NAME or timeout-NAME, its path is
// printed and the process stops with a non-zero status.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The input being run, for the signal handlers: they may only use what is set up before.
std::vector<char> gInput;
std::string gPath;
std::string gCrashArtifact, gTimeoutArtifact;

void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w <= 0) return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void say(const char* s) { writeAll(2, s, std::strlen(s)); }

/// Keeps the input that failed and names it; async-signal-safe.
void keepInput(const std::string& artifact, const char* what) {
    say("fuzz_replay: ");
    say(what);
    say(": ");
    say(gPath.c_str());
    say("\n");
    if (artifact.empty()) return;
    const int fd = ::open(artifact.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    writeAll(fd, gInput.data(), gInput.size());
    ::close(fd);
    say("fuzz_replay: input written to ");
    say(artifact.c_str());
    say("\n");
}

void onAbort(int sig) {
    keepInput(gCrashArtifact, "the input that failed");
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void onAlarm(int) {
    keepInput(gTimeoutArtifact, "the input that timed out");
    ::_exit(70);
}

std::string_view valueOf(std::string_view arg, std::string_view flag) {
    return arg.substr(0, flag.size()) == flag ? arg.substr(flag.size()) : std::string_view();
}

long maxRssMb() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned timeout = 20;
    long rssLimitMb = 2048;
    std::string prefix;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (auto v = valueOf(arg, "-timeout="); !v.empty()) {
            timeout = static_cast<unsigned>(std::strtoul(std::string(v).c_str(), nullptr, 10));
        } else if (auto v = valueOf(arg, "-rss_limit_mb="); !v.empty()) {
            rssLimitMb = std::strtol(std::string(v).c_str(), nullptr, 10);
        } else if (auto v = valueOf(arg, "-artifact_prefix="); !v.empty()) {
            prefix = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "fuzz_replay: unknown option %s\n", argv[i]);
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    ::signal(SIGABRT, onAbort);
    ::signal(SIGALRM, onAlarm);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& file : files) {
        std::error_code error;
        std::ifstream in;
        if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
        if (!in.is_open()) {
            std::fprintf(stderr, "fuzz_replay: cannot read %s\n", file.c_str());
            return 2;
        }
        // Set up before the handlers may read them.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = file.substr(file.find_last_of('/') + 1);
        gInput.swap(bytes);
        gPath = file;
        gCrashArtifact = prefix.empty() ? std::string() : prefix + "crash-" + name;
        gTimeoutArtifact = prefix.empty() ? std::string() : prefix + "timeout-" + name;
        ::alarm(timeout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(gInput.data()), gInput.size());
        ::alarm(0);
        if (maxRssMb() > rssLimitMb) {
            keepInput(gCrashArtifact, "the input that went over the memory limit");
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "fuzz_replay: %zu inputs in %.1f s, peak %ld MB\n", files.size(), seconds, maxRssMb());
    return 0;
}
