// The printers over every dialect's corpus and valid scripts. Each statement is printed (one
// without a printer gives its own text) and the tests' own token comparison, which does not use
// the engine's tokenizer, finds in it the tokens of the statement's part of the script: its
// words as written and the comments that belong to it (those on the lines above its first word,
// and the one that ends its last line), so that a comment at a statement boundary is printed
// once. No text is answered as written in place of a printed one unless its kind is listed with
// its reason (printedsql.h), under the defaults, in compact mode, under other list and case
// options and with tabs; printing the printed script again gives the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/printers/printedsql.h"
#include "tools/tokcompare.h"

namespace zant::testing {
namespace {

struct CorpusDialect {
    const char* folder;
    TDbVendor vendor;
    tokcompare::Dialect dialect;
};

const CorpusDialect kDialects[] = {
    {"mssql", DbVMssql, tokcompare::Dialect::Mssql},
    {"oracle", DbVOracle, tokcompare::Dialect::Oracle},
    {"mysql", DbVMysql, tokcompare::Dialect::Mysql},
    {"db2", DbVDB2, tokcompare::Dialect::Db2},
    {"access", DbVAccess, tokcompare::Dialect::Access},
    {"mdx", DbVMdx, tokcompare::Dialect::Mdx},
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

/// The option sets the corpus is printed under: the defaults; compact mode, whose tokens write a
/// line comment as a block comment; lists and letter case other than the defaults'; and
/// indentation with tabs.
/// A second print is compared under every set but compact mode: the comments that it wraps are
/// block comments when the printed script is read again, which sit on their lines otherwise.
struct OptionSet {
    const char* name;
    void (*set)();
    tokcompare::Options compare;
    bool printAgain;
};

const OptionSet kOptionSets[] = {
    {"defaults", [] {}, {}, true},
    {"compact", [] { gFmtOpt->SetCompactMode(cpmugly); },
     [] {
         tokcompare::Options o;
         o.wrappedLineComments = true;
         return o;
     }(),
     false},
    {"lower case, leading commas",
     [] {
         gFmtOpt->Setcase_keywords(coLowercase);
         gFmtOpt->LinefeedsComma_options = lfBeforeComma;
         gFmtOpt->SetSelect_Columnlist_Comma(lfBeforeComma);
         gFmtOpt->SetCreatetable_Fieldlist_Comma_option(lfBeforeComma);
         gFmtOpt->SetParameters_LinefeedsComma_option(lfBeforeComma);
     },
     {},
     true},
    {"tabs", [] { gFmtOpt->UseTab = true; }, {}, true},
};

TEST(PrintersOverTheCorpus, KeepEveryTokenOnceAndPrintAgainAlike) {
    int scripts = 0;
    for (const OptionSet& options : kOptionSets) {
    SCOPED_TRACE(options.name);
    for (const CorpusDialect& d : kDialects) {
      for (const char* kind : {"corpus", "valid"}) {
        const std::filesystem::path folder =
            std::filesystem::path(ZANT_TEST_DATA) / kind / d.folder;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".sql") continue;
            SCOPED_TRACE(entry.path().string());
            ++scripts;
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            options.set();
            const std::string script = readFile(entry.path());
            std::vector<SwapSeen> fallbacks;
            const std::string once = printedScript(
                script, d.vendor, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                    const std::string input = inputPart(s);
                    const tokcompare::Result same =
                        tokcompare::compare(input, text, d.dialect, options.compare);
                    EXPECT_TRUE(same.equal) << s->ClassName() << ": " << same.report << "\n"
                                            << input << "\n--- printed ---\n"
                                            << text;
                });
            for (const SwapSeen& f : fallbacks)
            if (listedSwap(f) == nullptr) ADD_FAILURE() << "answered as written: " << f;
            if (!options.printAgain) continue;
            std::vector<SwapSeen> again;
            EXPECT_EQ(printedScript(once, d.vendor, again), once);
        }
      }
    }
    }
    EXPECT_GT(scripts, 20);
}

}  // namespace
}  // namespace zant::testing
