// Fuzz target (libFuzzer's entry point; fuzz_replay runs it without libFuzzer): random and
// mutated scripts through the facade of every dialect that has a front end, as the console
// formats them, and through each dialect's object report. Checks: no crash (the sanitizers), no
// hang (-timeout) and no token lost, changed, merged or split between the script and its
// formatted SQL.
//
// The token comparison is the tests' own (tests/tools/tokcompare), which does not use the
// engine's tokenizer; a difference prints its report and aborts, so the input is kept.
// A difference of a kind listed in known_differences.txt (a fault waiting for its fix, shown by a
// script of the property checks) lets the input pass.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "converter/sqlformat.h"
#include "core/kxfmtopt.h"
#include "platform/encoding.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/tokcompare.h"

using namespace zant;

namespace {

struct Road {
    const char* name;
    const char* dialect;  ///< folder name of the dialect (ZANT_FUZZ_DIALECT)
    TDbVendor vendor;
    TCompactMode compact;
    tokcompare::Dialect rules;
};

/// One line of known_differences.txt: the first differing tokens, input's and output's, each
/// as "kind:text", match the two patterns on a road of the dialect.
struct KnownDifference {
    std::string dialect;
    std::regex input, output;
};

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::vector<KnownDifference> knownDifferences() {
    std::vector<KnownDifference> out;
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/tests/fuzz/known_differences.txt");
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string f;
        while (std::getline(parts, f, '|')) fields.push_back(trimmed(f));
        if (fields.size() < 5) {
            std::fprintf(stderr, "known_differences.txt: needs script | dialect | input | output | reason: %s\n",
                         line.c_str());
            std::abort();
        }
        out.push_back({fields[1], std::regex(fields[2]), std::regex(fields[3])});
    }
    return out;
}

bool isKnown(const char* dialect, const tokcompare::Result& r) {
    static const std::vector<KnownDifference> known = knownDifferences();
    const std::string in = std::string(tokcompare::kindName(r.inputToken.kind)) + ":" + r.inputToken.text;
    const std::string out = std::string(tokcompare::kindName(r.outputToken.kind)) + ":" + r.outputToken.text;
    for (const KnownDifference& k : known)
        if (k.dialect == dialect && std::regex_search(in, k.input) && std::regex_search(out, k.output))
            return true;
    return false;
}

/// The roads with a front end; only those of one dialect when ZANT_FUZZ_DIALECT names it (the
/// reproducible runs of scripts/fuzz.sh give each dialect the scripts of its own folders).
std::vector<Road> roads() {
    std::vector<Road> out;
    using D = tokcompare::Dialect;
    const char* only = std::getenv("ZANT_FUZZ_DIALECT");
    for (const Road& r : {Road{"mssql", "mssql", DbVMssql, cpmNone, D::Mssql},
                          Road{"mssql compact", "mssql", DbVMssql, cpmugly, D::Mssql},
                          Road{"generic", "generic", DbVGeneric, cpmNone, D::Generic},
                          Road{"oracle", "oracle", DbVOracle, cpmNone, D::Oracle},
                          Road{"mysql", "mysql", DbVMysql, cpmNone, D::Mysql},
                          Road{"db2", "db2", DbVDB2, cpmNone, D::Db2},
                          Road{"access", "access", DbVAccess, cpmNone, D::Access},
                          Road{"mdx", "mdx", DbVMdx, cpmNone, D::Mdx}}) {
        std::string reason;
        if (only != nullptr && *only != '\0' && std::string(only) != r.dialect) continue;
        if (HasFrontEnd(r.vendor, reason)) out.push_back(r);
    }
    if (out.empty()) {
        std::fprintf(stderr, "fuzz_facade: no front end for ZANT_FUZZ_DIALECT=%s\n", only ? only : "");
        std::abort();
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Road> all = roads();
    // ZANT_FUZZ_TOKENS=0 leaves only the crash and hang checks (scripts/fuzz.sh -crash-only);
    // ZANT_FUZZ_TOKENS=report prints a token difference that no list names and goes on.
    static const char* tokensMode = std::getenv("ZANT_FUZZ_TOKENS");
    static const bool tokens = tokensMode == nullptr || std::string(tokensMode) != "0";
    static const bool reportOnly = tokensMode != nullptr && std::string(tokensMode) == "report";
    const DecodedText decoded = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    TWideStringList script;
    script.SetText(decoded.text);
    script.SetLineBreak(TWideStringList::DetectLineBreak(decoded.text));
    // The comparison reads the script as the engine's list holds it (lines cut at any line end).
    WideString text;
    for (int i = 0; i < script.Count(); ++i) text += script[i] + u"\n";
    const std::string input = ToUtf8(text);
    for (const Road& road : all) {
        gFmtOpt->SetCompactMode(road.compact);
        // The object report parses the statements without laying them out: no crash, no hang.
        if (road.compact == cpmNone) FormatSqlText(script, road.vendor, ofdbobject);
        const TFormatResult r = FormatSqlText(script, road.vendor, ofSql);
        WideString output;
        for (int i = 0; i < r.Lines.Count(); ++i) output += r.Lines[i] + u"\n";
        if (!tokens) continue;
        tokcompare::Options options;
        options.wrappedLineComments = road.compact == cpmugly;
        const tokcompare::Result same = tokcompare::compare(input, ToUtf8(output), road.rules, options);
        if (same.equal || isKnown(road.dialect, same)) continue;
        std::fprintf(stderr, "%s: %s\n", road.name, same.report.c_str());
        if (reportOnly) {
            std::fprintf(stderr, "token difference not listed (reported, not fatal)\n");
            continue;
        }
        std::abort();
    }
    gFmtOpt->SetCompactMode(cpmNone);
    return 0;
}
