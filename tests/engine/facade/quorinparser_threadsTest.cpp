// Formatting runs on several threads at once, each with its own facade and all reading the one
// options object: every output and error entry is the one a run on its own gives, and each
// thread sees only the rewrites of its own runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

// A namespace of its own: the files of this folder are compiled a few at a time as one unit.
namespace format_threads {

namespace fs = std::filesystem;

struct CorpusScript {
    std::string rel;
    TDbVendor vendor;
    TWideStringList lines;
};

/// The dialect of a corpus script: the first folder of its path that names one.
TDbVendor vendorOf(const fs::path& rel) {
    static const std::pair<const char*, TDbVendor> names[] = {
        {"mssql", DbVMssql}, {"oracle", DbVOracle}, {"mysql", DbVMysql},
        {"db2", DbVDB2},     {"access", DbVAccess}, {"mdx", DbVMdx}};
    for (const auto& part : rel)
        for (const auto& [name, vendor] : names)
            if (part == name) return vendor;
    return DbVMssql;
}

std::vector<CorpusScript> corpus() {
    std::vector<CorpusScript> out;
    const fs::path root = fs::path(ZANT_TEST_DATA) / "corpus";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sql") continue;
        const fs::path rel = fs::relative(entry.path(), root);
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        CorpusScript s{rel.generic_string(), vendorOf(rel), {}};
        s.lines.SetText(FromUtf8(text.str()));
        out.push_back(std::move(s));
    }
    std::sort(out.begin(), out.end(),
              [](const CorpusScript& a, const CorpusScript& b) { return a.rel < b.rel; });
    return out;
}

/// A run's SQL output, its result and its error entries, as one text.
std::string formatted(const CorpusScript& s) {
    TQuorinParser parser(s.vendor);
    parser.SetSqlText(s.lines);
    const int r = parser.ppv4(ofSql);
    std::string out = ToUtf8(parser.GetFormattedSqlText().Text());
    out += "\n-- result " + std::to_string(r) + "\n" + ToUtf8(parser.GetErrorMessages());
    return out;
}

TEST(FormatThreads, CorpusOnFourThreadsGivesTheOutputsOfOneThread) {
    const std::vector<CorpusScript> scripts = corpus();
    ASSERT_GT(scripts.size(), 50u);
    std::vector<std::string> alone(scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) alone[i] = formatted(scripts[i]);

    // Each thread takes every fourth script, from a different start, so that all dialects run
    // beside each other; the threads start together.
    constexpr std::size_t kThreads = 4;
    std::vector<std::string> together(scripts.size());
    std::atomic<std::size_t> ready{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const TKxRunRewrites rewrites;
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (std::size_t i = t; i < scripts.size(); i += kThreads)
                together[i] = formatted(scripts[i]);
        });
    }
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < scripts.size(); ++i)
        EXPECT_EQ(together[i], alone[i]) << scripts[i].rel;
}

TEST(FormatThreads, EachThreadSeesOnlyItsOwnRewrites) {
    TKxFmtOpt& options = *gFmtOpt;
    const bool saved = options.expr_remove_redundant_brackets;
    options.expr_remove_redundant_brackets = true;
    options.sqlChanged = false;
    options.logs->Clear();

    struct Outcome {
        int changed = 0;    // runs that saw their flag set
        int logLines = 0;   // change-log lines of the last run
        std::string firstLine;
    };
    constexpr int kRuns = 20;
    // "((a + 1))" loses its inner brackets; the other script has none to lose.
    const std::string sql[2] = {"SELECT ((a + 1)) FROM t;\n", "SELECT a + 1 FROM t;\n"};
    Outcome outcome[2];
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < 2; ++k) {
        threads.emplace_back([&, k] {
            TWideStringList lines;
            lines.SetText(FromUtf8(sql[k]));
            const TKxRunRewrites rewrites;
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            for (int i = 0; i < kRuns; ++i) {
                TQuorinParser parser(DbVMssql);
                parser.SetSqlText(lines);
                parser.ppv4(ofSql);
                if (rewrites.sqlChanged) ++outcome[k].changed;
                outcome[k].logLines = rewrites.logs.Count();
                if (rewrites.logs.Count() > 0) outcome[k].firstLine = ToUtf8(rewrites.logs[0]);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    options.expr_remove_redundant_brackets = saved;

    EXPECT_EQ(outcome[0].changed, kRuns);
    EXPECT_EQ(outcome[0].logLines, 1);
    EXPECT_EQ(outcome[0].firstLine, "expr_remove_redundant_brackets|[1,9]");
    EXPECT_EQ(outcome[1].changed, 0);
    EXPECT_EQ(outcome[1].logLines, 0);
    // The options object's own flag and log belong to threads without a scope: untouched.
    EXPECT_FALSE(options.sqlChanged);
    EXPECT_EQ(options.logs->Count(), 0);
}

}  // namespace format_threads
