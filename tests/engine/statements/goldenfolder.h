// The runner of a folder of golden layouts: each <case>.sql is formatted with the default options
// into <case>.expected, and with the options of <name>.ini (beside it) into
// <case>.<name>.expected.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

namespace zant::testing {

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Runs every case of the folder (failures are reported by gtest) in the dialect `vendor`; the
/// number of cases run.
inline int runGoldenFolder(const std::filesystem::path& root, TDbVendor vendor = DbVMssql) {
    auto withoutCrAndFinalBreaks = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != '\r') out += c;
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    };
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().extension() != ".sql") continue;
        const std::string stem = entry.path().stem().string();
        int variants = 0;
        for (const auto& other : std::filesystem::directory_iterator(root)) {
            const std::string name = other.path().filename().string();
            if (other.path().extension() != ".expected" || name.rfind(stem + ".", 0) != 0) continue;
            // "" for <case>.expected, else the options name of <case>.<name>.expected.
            const std::size_t tail = stem.size() + 1 + std::string("expected").size();
            const std::string options =
                name.size() == tail ? std::string()
                                    : name.substr(stem.size() + 1, name.size() - tail - 1);
            if (options.find('.') != std::string::npos) continue;
            SCOPED_TRACE(name);
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            if (!options.empty()) {
                EXPECT_EQ(gFmtOpt->ReadConfigFromFile(FromUtf8((root / (options + ".ini")).string())), 0);
            }
            TQuorinParser p(vendor);
            TWideStringList lines;
            lines.SetText(FromUtf8(readWholeFile(entry.path())));
            p.SetSqlText(lines);
            // A statement that cannot bind yet reports so; the layout itself reports nothing.
            EXPECT_GE(p.ppv4(ofSql), 0);
            EXPECT_EQ(ToUtf8(p.GetErrorMessages()).find("pretty print error"), std::string::npos)
                << ToUtf8(p.GetErrorMessages());
            EXPECT_EQ(withoutCrAndFinalBreaks(ToUtf8(p.GetFormattedSqlText().Text())),
                      withoutCrAndFinalBreaks(readWholeFile(other.path())));
            ++variants;
        }
        EXPECT_GE(variants, 1) << stem << " has no expected output";
        cases += variants;
    }
    return cases;
}

}  // namespace zant::testing
